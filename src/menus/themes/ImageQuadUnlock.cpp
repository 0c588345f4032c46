/*
 * Lays a word out as a centred row of letter tiles and keeps it animated. Init builds the row,
 * fits it to maxWidth and starts an endless routine, which walks the tiles in the order they were
 * made.
 */
#include "menus/themes/ImageQuadUnlock.h"

#include "base/Unicode.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Text.h"
#include "services/ImageTheme.h"
#include "services/LocalizationManager.h"

namespace Quillmoor {
namespace {

constexpr float restTime = 1;
constexpr float pulseInterval = 0.1f;
constexpr float dimInterval = 0.05f;
constexpr float pulseTime = 0.25f;

void ShowLetter(Text& text, char16_t letter) {
    const SystemLanguage language = LocalizationManager::Instance().Language();
    text.text = ToUtf8(letter);
    // The cut is relative to the size that the prefab brings, so it may run only once for each
    // tile.
    if (language == SystemLanguage::Japanese || language == SystemLanguage::Korean) text.format.fontSize -= 10;
    text.format.alignByGeometry = language == SystemLanguage::Thai;
}

}  // namespace

void ImageQuadUnlock::Init(std::string_view word) {
    const std::u16string letters = ToUtf16(word);
    const int length = static_cast<int>(letters.size());
    float rowWidth = 0;
    for (int i = 0; i < length; ++i) {
        Node& tile = pre.Instantiate(node());
        // Centres the row on zero: four tiles of width 150 lie at -225, -75, 75 and 225.
        tile.anchoredPosition = CalculatePosition(length, i, tile.Size().x);
        ShowLetter(*tile.GetInChildren<Text>(), letters[i]);
        rowWidth += tile.Size().x;
        quads.push_back(tile);
    }
    rectImageShadow->SetSize(0, rowWidth);
    node().SetScale(rowWidth > maxWidth ? maxWidth / rowWidth : 1);
    Run(PlayAnimation());
}

Routine ImageQuadUnlock::PlayAnimation() {
    co_await Seconds(restTime);
    while (true) {
        co_await PulseWave(true);
        for (const auto& tile : quads) {
            SetLit(*tile, false);
            co_await Seconds(dimInterval);
        }
        co_await Seconds(restTime);
        co_await PulseWave(false);
    }
}

Routine ImageQuadUnlock::PulseWave(bool lit) {
    for (const auto& tile : quads) {
        Play(*tile, lit);
        co_await Seconds(pulseInterval);
    }
    // This rest also keeps the endless loop in PlayAnimation from spinning when the word is empty.
    co_await Seconds(restTime);
}

void ImageQuadUnlock::Play(Node& tile, bool lit) const {
    SetLit(tile, lit);
    // Two yoyo loops grow the tile and shrink it back, 0.5 seconds in all, so neighbours started
    // 0.1 seconds apart overlap.
    ScaleTo(tile, 1.2f, pulseTime).SetLoops(2, Loop::Yoyo);
}

void ImageQuadUnlock::SetLit(Node& tile, bool lit) const {
    tile.GetInChildren<ImageTheme>()->SetImageSprite(quadSprites[lit]);
    tile.GetInChildren<Text>()->color = letterColors[lit];
}

}  // namespace Quillmoor
