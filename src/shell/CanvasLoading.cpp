/*
 * Sizes the loading screen to the canvas in Awake, then places the logo in Start and offers a
 * spinner turn on request.
 */
#include "shell/CanvasLoading.h"

#include "engine/scene/Camera.h"
#include "ui/chrome/CanvasBackground.h"
#include "util/PlatformUtility.h"

namespace Quillmoor {

void CanvasLoading::Awake() {
    node().SurviveSceneChange();
    Instance = this;
    PlatformUtility::MainCamera().orthographicSize = PlatformUtility::CanvasSize().y / 2;
    rectBackground->SetSize(CanvasBackground::CoveringSize());
}

void CanvasLoading::InitLogo() {
    constexpr float shareAboveCentre = 0.114583336f;
    constexpr float designWidth = 1080;
    // On a canvas 1920 high the logo sits 960 * 0.114583336, about 110, above the centre.
    rectLogo->anchoredPosition = {0, PlatformUtility::CanvasSize().y / 2 * shareAboveCentre};
    rectLogo->SetScale(CanvasBackground::CoveringSize().x / designWidth);
}

Tween CanvasLoading::DoLoadingAnimation() {
    return RotateBy(*rectLoading, -360, 1).SetEase(Ease::InOutQuad);
}

}  // namespace Quillmoor
