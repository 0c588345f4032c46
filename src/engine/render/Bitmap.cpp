/*
 * Prepares pictures for filtered and reduced drawing: Halved averages blocks of four pixels into
 * one, and BleedEdges gives transparent pixels a usable colour without making them visible.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <array>

namespace Quillmoor {
namespace {

/// Weighted by alpha: the colour of a transparent pixel means nothing.
Pixel Average(const std::array<Pixel, 4>& four) {
    unsigned r = 0, g = 0, b = 0, a = 0;
    for (const Pixel pixel : four) {
        r += pixel.r * pixel.a;
        g += pixel.g * pixel.a;
        b += pixel.b * pixel.a;
        a += pixel.a;
    }
    constexpr unsigned opaque = 4 * 255;  // By far the commonest case, and a constant divides quickly.
    const auto mean = [&](unsigned sum) { return static_cast<std::uint8_t>(a == opaque ? sum / opaque : sum / a); };
    // One opaque red pixel among three clear ones gives full red with alpha 63: colour is divided
    // by the summed alpha, alpha by 4. A sum of zero must not reach the division.
    return a == 0 ? Pixel{} : Pixel{mean(r), mean(g), mean(b), static_cast<std::uint8_t>(a / 4)};
}

}  // namespace

Bitmap Bitmap::Halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        // At an odd size the last row or column pairs with itself: a height of 5 gives 3 rows, the
        // last from row 4 twice.
        const int top = 2 * y, bottom = std::min(top + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x, right = std::min(left + 1, width - 1);
            half.At(x, y) = Average({At(left, top), At(right, top), At(left, bottom), At(right, bottom)});
        }
    }
    return half;
}

void Bitmap::BleedEdges() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a != 0) continue;
            Pixel strongest;
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, height - 1); ++ny) {
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, width - 1); ++nx) {
                    if (At(nx, ny).a > strongest.a) strongest = At(nx, ny);
                }
            }
            // Alpha stays 0, so a pixel filled here never becomes a source itself, and colour
            // spreads by one pixel whatever the scan order.
            At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

}  // namespace Quillmoor
