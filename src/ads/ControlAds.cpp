/*
 * Drives the advert SDK's client and turns its callbacks into game events. The SDK's handlers only
 * put steps on a shared queue, which `Update` drains on the main thread, so the state here needs
 * no lock. `Awake` starts the client, whose ready callback sets up the banner, the interstitial
 * and the rewarded video in turn. Closing an interstitial raises flags that `Update` acts on,
 * while a rewarded video reports through `isFinished` and `rewardSource`.
 */
#include "ads/ControlAds.h"

#include "ads/MainThreadQueue.h"
#include "ads/sdk/ConfigUtilityClient.h"
#include "analytics/AdjustStrategy.h"
#include "analytics/FlurryAnalyticsManager.h"
#include "base/PerLaunch.h"
#include "base/Strings.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "play/ControlGame.h"
#include "promo/PushManager.h"
#include "services/LocalizationManager.h"
#include "shell/ControlMain.h"
#include "strategy/ContrastStrategy.h"
#include "ui/chrome/BlackCover.h"
#include "ui/widgets/LoadingImage.h"
#include "util/PlatformUtility.h"
#include "util/Timer.h"

namespace Quillmoor {
namespace {

constexpr int placeId = 0;
/// An interstitial may leave the banner displaced, so it is put back for this many frames.
constexpr int refreshFrames = 61;
/// Game time stands still under an advert, so this runs out only when none covers the game.
constexpr float closeFallbackTime = 1;
constexpr float blackCoverTime = 2;
constexpr float spinnerTurnTime = 1;
constexpr float pushCellSide = 200;

// 0 means not yet known.
PerLaunch<float> bannerHeight;

/// A handler for an event of the SDK's threads, which has `step` run by the frame step that drains `queue`.
auto Queued(std::shared_ptr<MainThreadQueue> queue, std::function<void()> step) {
    return [queue = std::move(queue), step = std::move(step)](auto&, auto&) { queue->Add(step); };
}

void CountTowardMilestone(ControlMain& control) {
    AdjustStrategy::AddAds(LocalizationManager::Instance().Language(), control.GetUnlock(GameMode::Normal));
}

}  // namespace

ControlAds::ControlAds() : actionQueue(std::make_shared<MainThreadQueue>()) {}

// Defined here, where the types behind the `unique_ptr` members are complete. The header only
// declares them, so it couldn't destroy them.
ControlAds::~ControlAds() = default;

void ControlAds::Awake() {
    Instance = this;
    // Real time keeps running while the game's clock stands still under an advert.
    fullAdTimer = std::make_unique<Timer>(/*useRealTime=*/true);
    fullAdTimer->Start();

    configClient = std::make_unique<ConfigUtilityClient>();
    configClient->SetPreferedBannerSize(BannerSize::Banner_Adaptive);
    configClient->initialize(this, [this] {
        ShowBanner();
        LoadInterstitial();
        LoadRewardVideo();
    });
    InitializePushAd();
}

// The queue is drained last, so an interstitial's close that arrives through it is acted on in the
// next frame's `Update`: the banner is put back first, then `ControlGame` is told.
void ControlAds::Update() {
    if (refresh) RefreshBanner();
    if (std::exchange(isOnInterClose, false)) DoSomethingOnInterClose();
    actionQueue->Drain();
}

void ControlAds::OnDestroy() {
    configClient->CleanUp();
}

void ControlAds::AddAction(std::function<void()> action) {
    actionQueue->Add(std::move(action));
}

// The banner, and the promotion panel in its place

float ControlAds::BannerHeight() {
    // Only a height other than 0 is kept. Until the SDK gives one, each call asks again.
    if (*bannerHeight == 0) {
        // Scales pixels to canvas units: a banner of 150 pixels on a screen 2400 high, with a
        // canvas 1920 high, gives 120.
        const float screenHeight = PlatformUtility::MainCamera().ScreenSize().y;
        *bannerHeight = PlatformUtility::BannerHeight() / screenHeight * PlatformUtility::CanvasSize().y;
    }
    return *bannerHeight;
}

void ControlAds::ShowBanner() {
    configClient->ShowBanner(placeId, BannerPosition::Bottom);
    // Loaded but hidden, in line with `bannerVisibility`, which starts as false.
    configClient->SetBannerVisibility(false);
}

void ControlAds::RefreshBanner() {
    configClient->ForceUpdateBannerPosition(BannerPosition::Bottom);
    // Counts to 61 and then starts again from 0, so the next interstitial gets its full run of
    // frames.
    if (++refreshCount < refreshFrames) return;
    refresh = false;
    refreshCount = 0;
}

bool ControlAds::IsBannerLoaded() {
    return configClient->IsBannerLoaded();
}

void ControlAds::SetBannerVisibility(bool visibility) {
    // Repeating the current state does nothing, so listeners that make room for the banner hear
    // only of changes.
    if (std::exchange(bannerVisibility, visibility) == visibility) return;
    (visibility ? OnBannerVisibility : OnBannerInvisibility).Raise(BannerHeight());
    configClient->SetBannerVisibility(visibility);
    Log::Info("BannerVisibility:{}", TrueOrFalse(visibility));
}

void ControlAds::SetBannerHide(bool hide) {
    // Leaves `bannerVisibility` alone, so `IsBannerVisibility` still answers what the game last
    // asked for.
    configClient->SetBannerVisibility(!hide);
    Log::Info("Banner Hide:{}", TrueOrFalse(hide));
}

void ControlAds::InitializePushAd() {
    // Without the prefab there's no `pushManager`, and `TryShowPushAd` then answers false.
    if (!prePushManager) return;
    pushManager = prePushManager.Instantiate<PushManager>(node());
    pushManager->SetChannel("CrossPromote_Quillmoor");
    pushManager->appPackageName = BuildSettings::packageName;
    pushManager->eliminateSelf = true;
    pushManager->singleScene = true;
    pushManager->canvas = pushAdCanvas;
    pushManager->DesignCellSize = {pushCellSide, pushCellSide};
    pushManager->PanelHeight = pushCellSide;
    pushManager->ShowMode = ShowMode::Custom;
}

bool ControlAds::TryShowPushAd(bool show) {
    if (show == isPushAdShow) return isPushAdShow;
    if (!show && pushManager) pushManager->Pull();
    // A negative answer from `Push` counts as not shown. The flag then stays false, so the next
    // call with true tries again.
    isPushAdShow = show && pushManager && pushManager->Push() >= 0;
    return isPushAdShow;
}

// Interstitials

void ControlAds::LoadInterstitial() {
    configClient->interadListener->OnDismiss.Add(Queued(actionQueue, [this] { InterstitialOnClosed(); }));
    configClient->LoadInterstitial();
}

bool ControlAds::IsInterstitialLoaded() {
    // Time is counted from the last show, or from `Awake` before the first one.
    return fullAdTimer->Elapsed() > ContrastStrategy::GetFullAdInterval() &&
           configClient->IsInterstitialLoaded(placeId);
}

bool ControlAds::ShowInterstitial(InterRequestSource source) {
    // Checks only that an advert is loaded. The interval is left to callers, who can ask
    // `IsInterstitialLoaded` first.
    if (!configClient->IsInterstitialLoaded(placeId)) return false;

    interSource = source;
    // Set before the advert is shown, because `InterstitialOnClosed` ignores any close that finds
    // it false.
    isShowInterNow = true;
    const bool isShown = configClient->ShowInterstitial(placeId);
    Run(WaitInterClose());
    Log::Info("ShowInterstitial");
    fullAdTimer->Restart();
    ContrastStrategy::LogAdsTestFullAds();
    CountTowardMilestone(*control);
    return isShown;
}

// Stands in for a dismissal that never arrives, so the game isn't left waiting for the close.
Routine ControlAds::WaitInterClose() {
    co_await Seconds(closeFallbackTime);
    InterstitialOnClosed();
}

void ControlAds::InterstitialOnClosed() {
    // Both the SDK's dismissal and the fallback routine end up here. The first clears the flag and
    // does the work, and the second finds it false and returns.
    if (!std::exchange(isShowInterNow, false)) return;
    refresh = true;
    isOnInterClose = true;
}

void ControlAds::DoSomethingOnInterClose() {
    // Only a game win waits for the close. The game may also have gone by now, hence the second
    // check.
    if (interSource == InterRequestSource::GameWin && ControlGame::Instance)
        ControlGame::Instance->OnInterstitialClose();
}

void ControlAds::ShowBlackCover() {
    // A cover that's already up is kept, and `OnBlackCoverShow` isn't raised again.
    if (!blackCover) {
        blackCover = preBlackCover.Instantiate<BlackCover>(Scene::Root());
        auto& spinner = preLoadingImage.Instantiate<LoadingImage>(*blackCover->content);
        blackCover->Show();
        OnBlackCoverShow.Raise();
        spinner.Play(spinnerTurnTime);
    }
    Run(WaitInterShow());
}

Routine ControlAds::WaitInterShow() {
    co_await Seconds(blackCoverTime);
    // Two calls of `ShowBlackCover` start two of these waits. The first to end removes the cover,
    // and the second finds none and stops, so one cover leads to one interstitial.
    if (!blackCover) co_return;
    HideBlackCover();
    // Goes through `ControlMain`, which decides whether adverts are on at all.
    control->ShowInterstitial(InterRequestSource::ApplicationPause);
}

void ControlAds::HideBlackCover() {
    // There must be a cover, since the old reference is used without a check. The member is
    // cleared first, so listeners to `OnBlackCoverHide` already find it empty.
    std::exchange(blackCover, nullptr)->HideImmediate();
    OnBlackCoverHide.Raise();
}

// Rewarded videos

void ControlAds::LoadRewardVideo() {
    // `OnShow` clears `isFinished`, a finished video sets it and `OnDismiss` passes it on. A video
    // closed early therefore reports false, even if the one before earned its reward.
    IRewardVideoAdListener& listener = *configClient->rewardListener;
    listener.OnFinishWithReward.Add(Queued(actionQueue, [this] { RewardAdOnFinishWithRewarded(); }));
    listener.OnDismiss.Add(Queued(actionQueue, [this] { RewardAdOnClosed(); }));
    listener.OnShow.Add(Queued(actionQueue, [this] { RewardAdOnShow(); }));
    listener.OnSuccess.Add(Queued(actionQueue, [this] { RewardAdOnSuccess(); }));
    // Comes after the handlers are added, so that the first load is heard too.
    configClient->LoadRewardVideo();
}

bool ControlAds::IsRewardLoaded() {
    return configClient->IsRewardLoaded();
}

void ControlAds::ShowRewardVideo(RewardRequestSource source) {
    if (!configClient->IsRewardLoaded()) return;

    // Stored before the video is shown, as `RewardAdOnClosed` sends it along with the result.
    rewardSource = source;
    configClient->ShowRewardAd();
    Log::Info("ShowRewardVideo");
    FlurryAnalyticsManager::LogVideoSource(source);
    ContrastStrategy::LogAdsTestVideoAds();
    CountTowardMilestone(*control);
}

}  // namespace Quillmoor
