#pragma once

#include <set>

#include "editor/picture/PicWord.h"
#include "editor/picture/PicWordManagerContent.h"
#include "engine/scene/Prefab.h"
#include "rules/Word.h"

namespace Quillmoor::LevelEditor {

/// The list of a level's words, each with a row and a pin, and the count of the pins that are placed.
class PicWordManager : public Component {
public:
    Prefab preContent;
    Prefab prePicWord;

    /// Where placed pins live.
    Node& PicWordArea() const { return *picWordArea; }

    /// Places the pins that `data` knows.
    void Init(const std::vector<Word>& words, const PictureData& data);
    void Preview(bool preview);
    /// Activates or deactivates every pin.
    void Enable(bool enable);
    void LinkPicWord(PicWord& picWord);
    void UnlinkPicWord(PicWord& picWord);
    void HideOtherTarget(const PicWord& picWord, bool hide);
    /// The placed pins only.
    PictureData GetPictureData() const;
    /// With its pins, wherever they are.
    void DestroySelf();

private:
    struct Entry {
        Ref<PicWord> pin;
        Ref<PicWordManagerContent> row;
    };

    void Awake() override;
    void AddWord(const Word& word, const PictureData& data);
    void FitIntoParent(int wordCount);
    void UpdatePicturePanel();

    Ref<Node> picWordArea;
    Ref<Node> previewUI;
    /// The progress bar's frame, and the bar.
    Ref<Node> progress1UI;
    Ref<Node> progress2UI;
    std::vector<Entry> picWords;
    std::set<const PicWord*> linkedPicwords;
    bool isPreview = false;
};

}  // namespace Quillmoor::LevelEditor
