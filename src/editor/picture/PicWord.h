#pragma once

#include "content/PictureData.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Line.h"

namespace Quillmoor::LevelEditor {

class PicWordManager;

/// One word's pin, with the label that hangs on it. The pin waits in its row, is being dragged, or is placed on the
/// picture, where a unit is a pixel of the saved picture and the origin is its centre.
class PicWord : public Component {
public:
    /// The label's backgrounds: normal and special.
    std::array<SpritePtr, 2> wordSprites;

    const std::string& Word() const { return wordStr; }
    PicWord& SetWord(std::string text);
    PicWord& SetManager(PicWordManager& manager);
    void InitHeight(float height) { wordPosition = {0, height}; }

    /// Shows the word, and slides the pin and the label to their positions.
    void UpdatePicWord();
    void UpdateWordType(bool isSpecial) { word->Get<Image>()->sprite = wordSprites[isSpecial]; }
    /// As in the game: the label alone, in capitals, and wholly on the picture.
    void Preview(bool preview);
    /// Fades the pin's marker, and leaves the label.
    void DoFade(bool hide);
    void ShowTarget(bool show) { DoFade(!show); }

    /// Places the pin where it is now.
    void Link();
    /// Places the pin as it was saved, which is no change.
    void Link(Vec2 savedBody, Vec2 savedWord);
    void Unlink();
    /// The pin's position and the label's, rounded with halves going to the even neighbour.
    std::pair<PictureData::Position, PictureData::Position> GetWordPosData() const;

    void OnBodyBeginDrag(const PointerEvent& event);
    void OnBodyDrag(const PointerEvent& event) { node().SetWorldPosition(event.position + dragOffset); }
    void OnBodyEndDrag(const PointerEvent& event);
    void OnWordBeginDrag(const PointerEvent& event);
    void OnWordDrag(const PointerEvent& event) { word->SetWorldPosition(event.position + dragOffset); }
    void OnWordEndDrag(const PointerEvent& event);

private:
    void Awake() override;
    void Update() override { lineRenderer->to = word->LocalPosition(); }
    /// The label's position, pulled back onto the picture when it sticks out.
    Vec2 LabelOnPicture() const;

    Ref<Node> body;
    Ref<Node> word;
    Ref<Line> lineRenderer;
    Ref<CanvasGroup> group;
    std::string wordStr;
    Ref<PicWordManager> wordManager;
    Vec2 bodyPosition;
    /// From the pin.
    Vec2 wordPosition;
    Vec2 dragOffset;
    bool isLinked = false;
    bool isPreview = false;
};

}  // namespace Quillmoor::LevelEditor
