/*
 * Moves the bottom band aside for a native advert and puts a row of congratulation letters on it.
 * The row is created on demand as a child of the band, so it moves along with it.
 */
#include "play/panel/CanvasBottomContent.h"

#include "engine/motion/Tween.h"
#include "play/complete/CongratsQuads.h"
#include "play/complete/NativeAdArea.h"

namespace Quillmoor {
namespace {

constexpr float nativeAdY = -75;
constexpr float moveTime = 0.25f;

}  // namespace

void CanvasBottomContent::ShowCongratsQuads(std::string_view word) {
    if (congratsQuads) return;
    congratsQuads = preCongratsQuads.Instantiate<CongratsQuads>(*rectImageBottom);
    congratsQuads->Init(word);
}

void CanvasBottomContent::HideCongratsQuads() {
    if (congratsQuads) congratsQuads->Hide();
}

void CanvasBottomContent::ShowNativeAd() {
    MoveYTo(*rectImageBottom, nativeAdY, moveTime);
}

void CanvasBottomContent::HideNativeAd() {
    // The advert area may be absent, but the band returns to 0 either way.
    if (nativeAdArea) nativeAdArea->Hide();
    MoveYTo(*rectImageBottom, 0, moveTime);
}

}  // namespace Quillmoor
