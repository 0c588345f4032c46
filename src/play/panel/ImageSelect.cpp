#include "play/panel/ImageSelect.h"

#include "engine/motion/Tween.h"

namespace Quillmoor {

ImageSelect& ImageSelect::SetText(std::string_view s) {
    text->text = s;
    return *this;
}

ImageSelect& ImageSelect::Fade(bool in) {
    constexpr float fadeTime = 0.15f;
    // A swipe asks again with every letter, which must not start the fade over.
    if (std::exchange(isShown, in) == in) return *this;
    KillTweens(*group);
    FadeTo(*group, in ? 1 : 0, fadeTime);
    return *this;
}

Vec2 ImageSelect::PlaceUnder(float top, float scale) {
    constexpr float smallestScale = 0.71f;
    constexpr float praiseGap = 71;
    scale = std::max(scale, smallestScale);
    node().SetScale(scale);
    node().anchoredPosition = {0, top - node().Size().y * scale / 2};
    return node().anchoredPosition - Vec2{0, scale * 45 + praiseGap};
}

}  // namespace Quillmoor
