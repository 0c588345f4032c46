/*
 * Moves a letter between its column, the drag layer and the tiles. A press lifts it, the start of
 * a drag empties its tile, and the release goes through `LinkTile`, which settles it on a tile,
 * swaps it or sends it back to its column. The tile writes the board's cell, while the letter
 * keeps only its own reference to the tile.
 */
#include "editor/board/Letter.h"

#include "base/Unicode.h"
#include "editor/EditorControllerBase.h"
#include "editor/board/LetterTile.h"
#include "editor/board/WordManager.h"
#include "editor/files/UtilityTools.h"
#include "engine/motion/Tween.h"

namespace Quillmoor::LevelEditor {

void Letter::Awake() {
    wordManager = node().GetInParents<WordManager>();
}

Letter& Letter::SetLetterSize(float size) {
    letterSize = size;
    return *this;
}

Letter& Letter::SetLetterData(Status data) {
    letterData = data;
    return *this;
}

void Letter::UpdataLetter() {
    // Ends a lift or slide still under way, which would pull against the new one. `MoveTo` then
    // starts a slide whose end lets the letter be picked up again.
    KillTweens(node());
    ScaleTo(node(), letterSize / node().Size().x, tweenTime);
    textLetter->text = ToUpper(ToUtf8(letterData.c));
    textIndex->text = std::to_string(letterData.l);
    MoveTo({});
}

void Letter::MoveTo(Vec2 position) {
    picture->raycastTarget = false;
    Quillmoor::MoveTo(node(), position, tweenTime).OnComplete(*this, [this] { picture->raycastTarget = true; });
}

void Letter::LinkTile(LetterTile* tile) {
    if (!tile) return UnlinkeTile();
    if (tile->Letter() && tile->Letter() != this) return Swap(*this, *tile->Letter());
    letterTile = tile;
    node().SetParent(tile->Content());
    tile->LinkLetter(*this, letterData);
    UpdataLetter();
}

void Letter::UnlinkeTile() {
    // A drag or a swap has already emptied the tile, and another letter may sit there by now, so
    // it is cleared only if it still holds this one.
    if (letterTile && letterTile->Letter() == this) letterTile->UnlinkLetter();
    letterTile = nullptr;
    wordManager->PushLetter(*this);
    UpdataLetter();
}

void Letter::Swap(Letter& letterA, Letter& letterB) {
    LetterTile* tileA = letterA.letterTile.get();
    LetterTile* tileB = letterB.letterTile.get();
    // Both tiles are emptied first. Otherwise `LinkTile` would find the other letter in place and
    // call `Swap` again without end.
    if (tileA) tileA->UnlinkLetter();
    if (tileB) tileB->UnlinkLetter();
    letterA.LinkTile(tileB);
    letterB.LinkTile(tileA);
}

LetterTile* Letter::GetRaycastTile(PointerEvent pointerEventData) const {
    for (const Node* hit : UtilityTools::GetRaycastList(node(), pointerEventData)) {
        if (hit->tag == LetterTile::tag) return hit->Get<LetterTile>();
    }
    return nullptr;
}

void Letter::ChangeColor(float hueValue) {
    // A preview fade still running would overwrite the new hue. `colorValue` keeps the hue for
    // `Preview` to return to.
    KillTweens(*hsvModifier);
    hsvModifier->hue = colorValue = hueValue;
}

void Letter::Preview(bool isPreview) {
    group->blocksRaycasts = !isPreview;
    FadeTo(*textIndex, isPreview ? 0 : 1, tweenTime);
    FadeTo(*imageShadow, isPreview && letterTile && letterTile->IsBottom() ? 1 : 0, tweenTime);
    ValueTo(*hsvModifier, hsvModifier->hue, isPreview ? 0 : colorValue, tweenTime);
}

void Letter::OnPointDown() {
    node().SetParent(SceneNode("DragArea"));
    ScaleTo(node(), node().scale * liftedScale, tweenTime);
}

void Letter::OnBeginDrag(const PointerEvent& event) {
    // `letterTile` stays set, so that a drop on an occupied tile can send that tile's letter back
    // here.
    if (letterTile) letterTile->UnlinkLetter();
    dragOffset = node().WorldPosition() - event.pressPosition;
}

}  // namespace Quillmoor::LevelEditor
