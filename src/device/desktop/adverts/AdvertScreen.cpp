/*
 * Turns the wanted AdvertViews into nodes in the system layer, one Follow call at a time. Follow
 * first matches the banner and native views, then either plays the full-screen advert that is open
 * or opens the one requested. Once it answers an ending, the caller must clear `views.fullScreen`,
 * or the next call opens the advert again.
 */
#include "device/desktop/adverts/AdvertScreen.h"

#include "device/desktop/adverts/AdvertTemplates.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace Quillmoor {
namespace {

constexpr double videoSeconds = 5;
constexpr double stillSeconds = 3;

/// Destruction waits for the end of a frame, and the advert must be gone before that.
void Remove(Node& node) {
    node.SetActive(false);
    node.Destroy();
}

// Screen pixels here grow downwards but the camera's grow upwards, so the vertical edges swap. On
// a screen 1080 high, y from 200 to 500 becomes 580 to 880.
Rect ToWorld(const Rect& pixels) {
    const Camera& camera = Camera::Current();
    const float height = camera.ScreenSize().y;
    return {camera.ScreenToWorld({pixels.min.x, height - pixels.max.y}),
            camera.ScreenToWorld({pixels.max.x, height - pixels.min.y})};
}

}  // namespace

int AdvertScreen::BannerPixels() {
    return static_cast<int>(std::lround(AdvertTemplates::bannerHeight * Camera::Current().PixelsPerUnit()));
}

std::optional<AdvertScreen::Ending> AdvertScreen::Follow(const AdvertViews& views, double seconds) {
    FollowBanner(views);
    FollowNatives(views);
    if (fullScreen) {
        // FollowNatives may just have added nodes to the same layer, which would otherwise cover
        // the advert.
        fullScreen->SetAsLastSibling();
        return Play(seconds);
    }
    if (views.fullScreen) Open(*views.fullScreen);
    return {};
}

void AdvertScreen::FollowBanner(const AdvertViews& views) {
    if (!banner && !views.hasBanner) return;
    if (!banner) banner = AdvertTemplates::Banner(Scene::SystemLayer());
    banner->SetActive(views.hasBanner);
    // Anchor and pivot move together, so the banner's own edge meets the screen's: 1 for the top,
    // 0 for the bottom.
    banner->anchorMin.y = banner->anchorMax.y = banner->pivot.y = views.isBannerAtTop ? 1 : 0;
}

void AdvertScreen::FollowNatives(const AdvertViews& views) {
    std::erase_if(natives, [&](const auto& drawn) {
        const bool isGone = !views.natives.contains(drawn.first);
        if (isGone && drawn.second) Remove(*drawn.second);
        return isGone;
    });
    for (const auto& [id, view] : views.natives) {
        Ref<Node>& drawn = natives[id];
        // The areas are read only when the node is made; later calls for the same number change
        // just its visibility.
        if (!drawn) drawn = AdvertTemplates::Native(Scene::SystemLayer(), ToWorld(view.media), ToWorld(view.icon));
        drawn->SetActive(view.isVisible);
    }
}

void AdvertScreen::Open(AdvertKind kind) {
    duration = kind == AdvertKind::Rewarded ? videoSeconds : stillSeconds;
    played = 0;
    // A tap left over from the previous advert would close this one at once.
    isCloseTapped = false;
    fullScreen = AdvertTemplates::FullScreen(Scene::SystemLayer(), kind);
    fullScreen->GetInChildren<Button>()->onClick.Subscribe(*this, [this] { isCloseTapped = true; });
    AdvertTemplates::ShowProgress(*fullScreen, played, duration);
    Engine::Current().SetPaused(Engine::PauseReason::Covered, true);
}

std::optional<AdvertScreen::Ending> AdvertScreen::Play(double seconds) {
    if (Engine::Current().IsInBackground()) return {};
    // The cap keeps one long frame from finishing the advert unseen.
    played += std::min(seconds, GameTime::longestStep);
    AdvertTemplates::ShowProgress(*fullScreen, played, duration);

    // Tested before the close button, so a tap in the very frame that completes the time still
    // counts as watched. A rewarded advert closed at 4.9 seconds ends early.
    const bool isWatched = played >= duration;
    if (!isWatched && !isCloseTapped && !Input::WasPressed(Input::backKey)) return {};
    Remove(*std::exchange(fullScreen, nullptr));
    Engine::Current().SetPaused(Engine::PauseReason::Covered, false);
    return isWatched ? Ending::Watched : Ending::ClosedEarly;
}

}  // namespace Quillmoor
