/*
 * Builds a word as a row of tiles and flies them in on curves from the praise text. Init hides the
 * row, creates shadows and tiles, starts the flights and fades the row in. PlayAnimation keeps the
 * same timing as the flights, if started together with Init, and walks the animators in the order
 * in which CreateQuad stored them. CanvasGameText::Instance must be set before Init, because the
 * tiles take their starting point from it.
 */
#include "play/complete/CongratsQuads.h"

#include "base/Log.h"
#include "base/Unicode.h"
#include "config/ControlConfig.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Trail.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Text.h"
#include "play/panel/CanvasGameText.h"
#include "play/panel/Script.h"
#include "services/ControlTheme.h"
#include "util/MathUtility.h"

namespace Quillmoor {
namespace {

constexpr float fadeTime = 0.25f;
constexpr float firstFlightTime = 0.5f;
constexpr float letterInterval = 0.1f;
/// For this share of its flight a tile leans into it.
constexpr float leaningShare = 0.8f;
constexpr float shadowY = -18;

/// Of the trails, by the theme's sprite set.
constexpr std::array themeColors{Color::Hex(0xf08c00), Color::Hex(0xc832f0), Color::Hex(0x8161f2), Color::Hex(0xff5656),
                                 Color::Hex(0xff8c00)};

void Land(Node& tile) {
    tile.Get<Animator>()->SetBool("Jump", true);
    tile.GetInChildren<Trail>()->emitting = false;
}

/// The turn that points a tile's bottom edge along its way.
float LeanInto(Vec2 way) {
    // Straight down gives 0 and straight right 90 degrees. A tile that has not moved needs the
    // guard, as atan2(0, -0) would turn it by 180.
    return way == Vec2{} ? 0 : std::atan2(way.x, -way.y) / Radians(1);
}

}  // namespace

void CongratsQuads::Init(std::string_view word) {
    group->alpha = 0;
    SetWord(ToUtf16(word));
}

Vec2 CongratsQuads::CalculateLocalPosition(int length, int i, float width) {
    // Centres the row on 0: four tiles of 100 stand at -150, -50, 50 and 150.
    return {width * (static_cast<float>(i) + static_cast<float>(1 - length) / 2), 0};
}

void CongratsQuads::SetWord(std::u16string_view word) {
    const int length = static_cast<int>(word.size());
    const float width = quadWidth * static_cast<float>(length);
    transImageShadow->sizeDelta.x = width;
    // With a limit of 800, a row of 1000 gets scale 0.8, and one that fits keeps 1.
    node().SetScale(width > maxWidth ? maxWidth / width : 1);
    // A loop of its own puts the shadows before the tiles among the children.
    for (int i = 0; i < length; ++i) {
        preShadow.Instantiate(node()).anchoredPosition =
            CalculateLocalPosition(length, i, quadWidth) + Vec2{0, shadowY};
    }
    for (int i = 0; i < length; ++i) {
        // The flights start together but last 0.1 s longer from letter to letter: the first lands
        // after 0.5 s, the fourth after 0.8 s.
        Run(PlayMove(CreateQuad(word[i]), CalculateLocalPosition(length, i, quadWidth),
                     firstFlightTime + letterInterval * static_cast<float>(i)));
    }
    Show();
}

Node& CongratsQuads::CreateQuad(char16_t letter) {
    Node& tile = pre.Instantiate(node());
    Text& text = *tile.GetInChildren<Text>();
    text.text = ToUtf8(letter);
    if (HasSquareLetters()) text.format.fontSize -= 10;
    if (IsThai()) text.format.alignByGeometry = true;
    animators.push_back(tile.Get<Animator>());
    tile.SetWorldPosition(CanvasGameText::Instance->rectUnbelievable->WorldPosition());
    return tile;
}

Routine CongratsQuads::PlayMove(Ref<Node> rectQuad, Vec2 target, float duration) {
    UpdateTrailColor(*rectQuad->GetInChildren<Trail>());
    const Vec2 start = rectQuad->anchoredPosition;
    const Vec2 control = MathUtility::GetBezierPoint(start, target, -0.5f);
    bool isLeaning = true;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += GameTime::Delta();
        const Vec2 position = MathUtility::BezierCurve2(start, control, target, Clamp01(elapsed / duration));
        // The exchange moves the tile and returns where it was, so way is this frame's step.
        const Vec2 way = position - std::exchange(rectQuad->anchoredPosition, position);
        if (elapsed < leaningShare * duration) {
            rectQuad->rotation = LeanInto(way);
        } else if (std::exchange(isLeaning, false)) {
            // Started once, as the test clears the flag, and given the last fifth of the flight,
            // 0.1 s of 0.5 s, to turn the tile upright.
            RotateTo(*rectQuad, 0, (1 - leaningShare) * duration);
        }
        co_await NextFrame();
    }
    rectQuad->anchoredPosition = target;
    Land(*rectQuad);
}

void CongratsQuads::UpdateTrailColor(Trail& trail) {
    if (themeColors.size() != ControlConfig::Instance->gameConfig.theme.themeColors.size()) {
        Log::Warning("主题色数量不一致");
    }
    // The remainder keeps the index within the table: with five colours, theme 7 takes the colour
    // at index 2.
    trail.color = themeColors[ControlTheme::Instance->GetCurrentTheme().indexTheme % themeColors.size()];
}

Routine CongratsQuads::PlayAnimation() {
    co_await Seconds(firstFlightTime);
    for (const auto& animator : animators) {
        Land(animator->node());
        co_await Seconds(letterInterval);
    }
}

void CongratsQuads::Show() {
    FadeTo(*group, 1, fadeTime);
}

void CongratsQuads::Hide() {
    FadeTo(*group, 0, fadeTime).OnComplete(*this, [this] { node().Destroy(); });
}

}  // namespace Quillmoor
