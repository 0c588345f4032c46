#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/HueShift.h"
#include "rules/Status.h"

namespace Quillmoor::LevelEditor {

class LetterTile;
class WordManager;

/// One letter of a word. It waits in its word's column, is being dragged, or sits on a tile.
class Letter : public Component, public PressHandler, public DragHandler {
public:
    Ref<CanvasGroup> group;
    Ref<Image> picture;
    Ref<HueShift> hsvModifier;
    Ref<Image> imageShadow;
    Ref<Text> textLetter;
    Ref<Text> textIndex;

    const Status& LetterData() const { return letterData; }
    bool IsPlaced() const { return static_cast<bool>(letterTile); }
    Letter& SetLetterSize(float size);
    Letter& SetLetterData(Status data);

    /// Shows the letter, and slides it to the centre of its parent at its proper size.
    void UpdataLetter();
    /// It cannot be picked up on the way.
    void MoveTo(Vec2 position);
    /// A letter that is already there changes places with this one. No tile means the column.
    void LinkTile(LetterTile* tile);
    void UnlinkeTile();
    static void Swap(Letter& letterA, Letter& letterB);
    /// The tile under the letter's centre.
    LetterTile* GetRaycastTile(PointerEvent pointerEventData) const;
    void ChangeColor(float hueValue);
    void Preview(bool isPreview);

    void OnPointDown();
    void OnPointUp(const PointerEvent& event) { LinkTile(GetRaycastTile(event)); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { node().SetWorldPosition(event.position + dragOffset); }

private:
    static constexpr float liftedScale = 1.1f;

    void Awake() override;
    void OnPointerDown(const PointerEvent&) override { OnPointDown(); }
    void OnPointerUp(const PointerEvent& event) override { OnPointUp(event); }

    Ref<WordManager> wordManager;
    float letterSize = 0;
    Status letterData;
    /// During a drag, the tile that it came from.
    Ref<LetterTile> letterTile;
    Vec2 dragOffset;
    float colorValue = 0;
};

}  // namespace Quillmoor::LevelEditor
