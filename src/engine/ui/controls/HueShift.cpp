/*
 * Shows an image in turned colours by giving it a recoloured copy of its sprite. Update rounds the
 * hue to a step, looks for a copy in a cache that all components here share, makes one if there is
 * none, and sets it as the image's overrideSprite. At step 0 it clears the override, and the plain
 * sprite shows again.
 */
#include "engine/ui/controls/HueShift.h"

#include <map>
#include <tuple>

#include "base/PerLaunch.h"
#include "engine/ui/Image.h"

namespace Quillmoor {
namespace {

/// The renderer has no shaders, so each hue is a recoloured copy of the sprite. The steps bound their number.
constexpr int stepsPerCircle = 50;
// The turn at which `vividness` applies in full; a turn of 0.04 gets 0.4 of it.
constexpr float fullyVividFrom = 0.1f;

PerLaunch<std::map<std::tuple<std::uint64_t, int, float>, SpritePtr>> copies;

SpritePtr Recoloured(const SpritePtr& source, float hue, float addedSaturation) {
    // The lambda holds `source` by value, so the original's pixels are still there whenever it
    // runs.
    const auto copy = std::make_shared<Sprite>(source->name, source->Size(), [=] {
        Bitmap bitmap = source->Level(0).bitmap;
        for (Pixel& pixel : bitmap.pixels) pixel = HueShift::Shifted(pixel, hue, addedSaturation);
        return bitmap;
    });
    copy->slice = source->slice;
    copy->pad = source->pad;
    return copy;
}

}  // namespace

Pixel HueShift::Shifted(Pixel pixel, float hue, float addedSaturation) {
    const float r = pixel.r, g = pixel.g, b = pixel.b;
    const float value = std::max({r, g, b}), range = value - std::min({r, g, b});
    // A grey has no hue, and its range would divide by zero below.
    if (range == 0) return pixel;

    const float ownSixths = value == r ? (g - b) / range : value == g ? 2 + (b - r) / range : 4 + (r - g) / range;
    const float sixths = ownSixths + 6 * (hue - std::floor(hue));
    // Capped at `value`, so that no channel falls below 0.
    const float chroma = std::min(range + value * addedSaturation, value);
    // Pure red turned by a third has `sixths` 2 and chroma 255. The places are 1, 5 and 3, which
    // clamp to 1, 0 and 1, and give 0, 255, 0: green.
    const auto channel = [&](float offset) {
        const float place = std::fmod(sixths + offset, 6.0f);
        return static_cast<std::uint8_t>(value - chroma * Clamp01(std::min(place, 4 - place)) + 0.5f);
    };
    return {channel(5), channel(3), channel(1), pixel.a};
}

void HueShift::Update() {
    Image* image = node().Get<Image>();
    if (!image || !image->sprite) return;
    // A hue of 0.25 makes 12.5 steps, rounded to 13, so the turn is 0.26.
    const int step = static_cast<int>(std::lround(hue * stepsPerCircle));
    if (step == 0) return image->overrideSprite.reset();

    SpritePtr& copy = (*copies)[{image->sprite->Id(), step, vividness}];
    const float turn = static_cast<float>(step) / stepsPerCircle;
    if (!copy) copy = Recoloured(image->sprite, turn, vividness * Clamp01(std::abs(turn) / fullyVividFrom));
    image->overrideSprite = copy;
}

}  // namespace Quillmoor
