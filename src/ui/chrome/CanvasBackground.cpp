/*
 * Shows the theme's landscape and replaces it when the theme calls back. A refresh decodes the new
 * sprite first, then `CrossFade` sends the old content away and puts a fresh instance in its
 * place, so two landscapes overlap for a moment.
 */
#include "ui/chrome/CanvasBackground.h"

#include "engine/motion/Tween.h"
#include "services/ControlTheme.h"
#include "ui/follow/FollowAlpha.h"
#include "util/PlatformUtility.h"

namespace Quillmoor {
namespace {

constexpr float crossFadeTime = 0.25f;

}  // namespace

void BackgroundContent::Init(Vec2 size, SpritePtr sprite) {
    imageBackground->node().SetSize(size);
    imageBackground->sprite = std::move(sprite);
    group->alpha = 0;
}

void BackgroundContent::Show() {
    FadeTo(*group, 1, crossFadeTime);
}

void BackgroundContent::HideAndDestroy() {
    // Stops a fade-in that is still running, which would otherwise pull against the fade-out on
    // the same group.
    KillTweens(*group);
    FadeTo(*group, 0, crossFadeTime).OnComplete(*this, [this] { node().Destroy(); });
}

Vec2 CanvasBackground::CoveringSize() {
    constexpr Vec2 proportions{9, 16};
    const Vec2 canvas = PlatformUtility::CanvasSize();
    // The larger ratio wins, so neither side falls short: a canvas of 1080 by 2400 gives max(120,
    // 150) = 150, and thus 1350 by 2400.
    return proportions * std::max(canvas.x / proportions.x, canvas.y / proportions.y);
}

void CanvasBackground::Awake() {
    Instance = this;
    BackgroundSize = CoveringSize();
}

void CanvasBackground::Start() {
    ControlTheme::Instance->SetCanvasBackground(*this, [this] { RefreshBackground(); });
    RefreshBackground();
}

void CanvasBackground::RefreshBackground() {
    // The first landscape has no predecessor to keep on screen, so it is shown without waiting.
    if (!imageBackground) return CrossFade();
    // Decoding a landscape takes several frames' time, so the old one stays until the new one is ready.
    const SpritePtr wanted = ControlTheme::Instance->GetBackground();
    Sprite::DecodeAhead(wanted, *this, [this, wanted] {
        // The theme may have changed again during the decoding; a sprite that is no longer wanted
        // is dropped.
        if (wanted == ControlTheme::Instance->GetBackground()) CrossFade();
    });
}

void CanvasBackground::CrossFade() {
    if (imageBackground) imageBackground->HideAndDestroy();
    imageBackground = preBackground.Instantiate<BackgroundContent>(node());
    imageBackground->Init(BackgroundSize, ControlTheme::Instance->GetBackground());
    imageBackground->Show();
}

void CanvasBackground::Display() {
    node().Get<CanvasAlpha>()->Display();
}

void CanvasBackground::Disappear() {
    node().Get<CanvasAlpha>()->Disappear();
}

}  // namespace Quillmoor
