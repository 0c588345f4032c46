#pragma once

#include "editor/board/Letter.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/controls/Slider.h"

namespace Quillmoor::LevelEditor {

/// The column of one word: a slot for each of its letters, and a slider that colours them.
class WordManager : public Component {
public:
    Prefab preContent;
    Ref<CanvasGroup> group;
    Ref<Slider> slider;

    /// `letters` runs from the word's last letter to its first.
    void Init(float size, int number, const std::vector<Letter*>& letters);
    /// Puts a letter back under its own slot.
    void PushLetter(Letter& letter);
    void Preview(bool isPreview);
    /// With its letters, wherever they are.
    void DestroySelf();

private:
    struct Slot {
        Ref<Letter> letter;
        Ref<Node> content;
    };

    void OnValueChanged(float value);
    void LoadColor(int index);
    void SaveColor(int index);

    std::vector<Slot> wordLetters;
    int wordNumber = 0;
};

}  // namespace Quillmoor::LevelEditor
