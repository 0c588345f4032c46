/*
 * Lays out one word's slots, remembers which slot belongs to which letter and colours the letters
 * from a slider. `Init` must run before anything else, since `PushLetter`, `Preview` and the
 * colours all go through the list that it fills. A letter may leave for a tile, but it stays in
 * that list and so keeps taking its word's colour.
 */
#include "editor/board/WordManager.h"

#include "base/Strings.h"
#include "device/Device.h"
#include "device/Preferences.h"
#include "editor/board/WordEditorController.h"

namespace Quillmoor::LevelEditor {
namespace {

constexpr float slotSize = WordEditorController::defaultLetterSize;
/// The first words' slider values, until the author picks others.
constexpr float colors[] = {0.24f, 0.74f, 1, 0.88f};
constexpr float unshifted = 0.5f;
// Holds only the word's number, so a colour picked in one level serves the same word number in
// every other.
constexpr std::string_view colorsKey = "level_editor_letter_color_{0}";

}  // namespace

void WordManager::Init(float size, int number, const std::vector<Letter*>& letters) {
    wordNumber = number;
    // Read before `SetSize` below makes the node 1 wide.
    const float scale = size / node().Size().x;
    const int count = static_cast<int>(letters.size());
    node().SetScale(scale);
    // Two letters per word: at a size of 65, word 2 moves 260 to the right.
    node().anchoredPosition.x += 2 * slotSize * number * scale;
    node().SetSize(1, count * slotSize);

    for (int k = 0; k < count; ++k) {
        Node& slot = preContent.Instantiate(node());
        slot.SetAsFirstSibling();
        // The word's last letter comes first in the list and goes lowest: of three, the slots lie
        // at -260, -130 and 0.
        slot.anchoredPosition = {0, -(count - 1 - k) * slotSize};
        Node* content = slot.Find("Content");
        content->SetScale(1 / scale);
        wordLetters.push_back({letters[k], content});
        PushLetter(*letters[k]);
    }

    // Whatever the letters' size, the slider spans the column's share of the row.
    slider->node().SetScale(1 / scale);
    slider->node().sizeDelta *= scale;
    slider->onValueChanged.Subscribe(*this, [this](float value) { OnValueChanged(value); });
    // Comes last, because setting the slider colours the letters through the handler, which needs
    // both the subscription and the filled list.
    LoadColor(wordNumber);
}

void WordManager::PushLetter(Letter& letter) {
    for (const Slot& slot : wordLetters) {
        if (slot.letter == &letter) letter.node().SetParent(*slot.content);
    }
}

void WordManager::Preview(bool isPreview) {
    for (const Slot& slot : wordLetters) slot.letter->Preview(isPreview);
    group->blocksRaycasts = !isPreview;
}

void WordManager::OnValueChanged(float value) {
    for (const Slot& slot : wordLetters) slot.letter->ChangeColor(value - unshifted);
    SaveColor(wordNumber);
}

void WordManager::LoadColor(int index) {
    // Words past the end of the table start unshifted.
    const float fallback = index >= 0 && index < std::ssize(colors) ? colors[index] : unshifted;
    slider->SetValue(Device::Current().preferences.GetFloat(Format(colorsKey, index)).value_or(fallback));
}

void WordManager::SaveColor(int index) {
    Device::Current().preferences.SetFloat(Format(colorsKey, index), slider->Value());
}

void WordManager::DestroySelf() {
    // Letters on tiles or being dragged are not below this node, so each is destroyed by itself.
    for (const Slot& slot : wordLetters) slot.letter->node().Destroy();
    node().Destroy();
}

}  // namespace Quillmoor::LevelEditor
