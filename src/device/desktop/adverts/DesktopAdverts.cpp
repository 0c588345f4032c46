/*
 * Simulates an advert SDK on a clock that moves on only in Poll. Loads and listener calls are
 * stored with the time at which they are due, and each poll settles those whose time has come.
 * Requests change only the state behind the mutex; in demo mode Draw copies that state and passes
 * it to the screen. An advert kind goes from loading to loaded to shown, and its next load begins
 * when its full screen ends.
 */
#include "device/desktop/adverts/DesktopAdverts.h"

#include <utility>

#include "base/Sources.h"
#include "device/desktop/DesktopBridge.h"

namespace Quillmoor {

DesktopAdverts::DesktopAdverts(DesktopBridge& bridge, const DesktopOptions& options)
    : bridge(bridge), isDemo(options.adverts == AdvertsMode::Demo), loadDelay(options.advertScript.loadDelay) {}

void DesktopAdverts::Poll() {
    const double time = Sources::clock().Seconds();
    // The first poll has no predecessor, so value_or makes its step 0. Polls at 10.0 and 10.5
    // seconds thus add 0 and then 0.5.
    const double seconds = time - std::exchange(lastPoll, time).value_or(time);
    if (isDemo) Draw(seconds);

    const std::scoped_lock lock(mutex);
    now += seconds;
    for (const auto& [kind, placement] : placements) {
        // FinishLoad looks up only the kind at hand, which is already in the map, so nothing is
        // inserted while the loop runs.
        if (placement.loadEnd && *placement.loadEnd <= now) FinishLoad(kind);
    }
    // This comes after the loads, so that their calls, stamped with the present time, leave in the
    // same poll. Calls with equal times leave in the order in which they were added.
    while (!callbacks.empty() && callbacks.begin()->first <= now) {
        bridge.PostToCallbackThread([due = std::move(callbacks.extract(callbacks.begin()).mapped())] {
            due.listener->Invoke(due.method, due.arguments);
        });
    }
}

void DesktopAdverts::Draw(double seconds) {
    std::unique_lock lock(mutex);
    bannerHeight = AdvertScreen::BannerPixels();
    views.hasBanner = isBannerVisible && placements[AdvertKind::Banner].isLoaded;
    // A copy, because the lock is not held while the screen works on it.
    const AdvertViews wanted = views;

    // The game hears of a pause at once, and may answer it by calling the SDK.
    lock.unlock();
    const auto ending = screen.Follow(wanted, seconds);
    lock.lock();
    if (ending) FinishFullScreen(*ending);
}

void DesktopAdverts::CallLater(std::optional<double> delay, JavaRef listener, std::string method) {
    const std::scoped_lock lock(mutex);
    // The delay counts from the last poll: with the clock at 2 and a delay of 0.5, the call leaves
    // in the first poll that reaches 2.5. Without a delay or a listener nothing is queued.
    if (delay && listener) callbacks.emplace(now + *delay, Callback{std::move(listener), std::move(method)});
}

void DesktopAdverts::Tell(AdvertKind kind, std::string method, JavaArguments details) {
    const JavaRef& listener = placements[kind].listener;
    details.insert(details.begin(), std::make_shared<JavaProxy>("com.utility.ad.Ad"));
    if (listener) callbacks.emplace(now, Callback{listener, std::move(method), std::move(details)});
}

// Loading

void DesktopAdverts::Load(AdvertKind kind, JavaRef listener) {
    const std::scoped_lock lock(mutex);
    placements[kind].listener = std::move(listener);
    BeginLoad(kind);
}

void DesktopAdverts::Reload(AdvertKind kind) {
    const std::scoped_lock lock(mutex);
    BeginLoad(kind);
}

void DesktopAdverts::BeginLoad(AdvertKind kind) {
    // An advert still held is given up, and a load already under way starts its wait again.
    placements[kind].isLoaded = false;
    placements[kind].loadEnd = now + loadDelay;
}

void DesktopAdverts::FinishLoad(AdvertKind kind) {
    placements[kind].isLoaded = isDemo;
    placements[kind].loadEnd.reset();
    if (isDemo) return Tell(kind, "onSuccess");
    Tell(kind, "onFailure", kind == AdvertKind::Native ? JavaArguments{"No advert is available."} : JavaArguments{});
}

bool DesktopAdverts::IsLoaded(AdvertKind kind) {
    const std::scoped_lock lock(mutex);
    return placements[kind].isLoaded;
}

// Showing

bool DesktopAdverts::ShowFullScreen(AdvertKind kind) {
    const std::scoped_lock lock(mutex);
    // The screen is tested first, so that a refusal leaves the loaded advert in place. Otherwise
    // the exchange uses it up, and it cannot be shown twice.
    if (views.fullScreen || !std::exchange(placements[kind].isLoaded, false)) return false;
    views.fullScreen = kind;
    Tell(kind, "onShow", {"demo", "placeholder"});
    return true;
}

void DesktopAdverts::FinishFullScreen(AdvertScreen::Ending ending) {
    // An advert must be on the screen here. Clearing it lets the next one be shown, and the reward
    // is queued before the dismissal, so the listener hears of them in that order.
    const AdvertKind kind = *std::exchange(views.fullScreen, std::nullopt);
    if (kind == AdvertKind::Rewarded && ending == AdvertScreen::Ending::Watched) Tell(kind, "onFinishWithReward");
    Tell(kind, "onDismiss");
    BeginLoad(kind);
}

int DesktopAdverts::BannerHeight() {
    const std::scoped_lock lock(mutex);
    return bannerHeight;
}

void DesktopAdverts::SetBannerVisible(bool isVisible) {
    const std::scoped_lock lock(mutex);
    isBannerVisible = isVisible;
}

void DesktopAdverts::SetBannerAtTop(bool isAtTop) {
    const std::scoped_lock lock(mutex);
    views.isBannerAtTop = isAtTop;
}

int DesktopAdverts::AddNativeView(const AdvertViews::Native& view) {
    const std::scoped_lock lock(mutex);
    // Numbers start at 1 and are not used again, so a late call for a removed view cannot reach a
    // newer one.
    views.natives[++lastNativeView] = view;
    Tell(AdvertKind::Native, "onMediaDownloaded");
    Tell(AdvertKind::Native, "onShow");
    return lastNativeView;
}

void DesktopAdverts::SetNativeViewVisible(int id, bool isVisible) {
    const std::scoped_lock lock(mutex);
    if (const auto found = views.natives.find(id); found != views.natives.end()) found->second.isVisible = isVisible;
}

void DesktopAdverts::RemoveNativeView(int id) {
    const std::scoped_lock lock(mutex);
    views.natives.erase(id);
}

}  // namespace Quillmoor
