/*
 * Moves a word's pin between its row and the picture, and its label around the pin. A drag lifts
 * the pin into a common drag area; where it is dropped decides between Link and Unlink, which let
 * the manager reparent the node and then store the new position. UpdatePicWord slides the node and
 * the label to the stored positions, so these are the truth and the node's own position may lag
 * behind during a tween. Changes by the user mark the picture data as dirty, while restoring a
 * saved pin does not.
 */
#include "editor/picture/PicWord.h"

#include "base/Unicode.h"
#include "editor/LevelEditorController.h"
#include "editor/picture/PicWordManager.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Layout.h"
#include "services/look/PictureLabel.h"

namespace Quillmoor::LevelEditor {
namespace {

// Positions closer than this count as equal, so rounding in float arithmetic alone does not mark
// the data as changed.
bool Differs(Vec2 a, Vec2 b) {
    return Distance(a, b) >= 1e-5f;
}

PictureData::Position Rounded(Vec2 position) {
    return {static_cast<int>(std::lrint(position.x)), static_cast<int>(std::lrint(position.y))};
}

}  // namespace

void PicWord::Awake() {
    body = node().Find("Body");
    word = node().Find("Word");
    lineRenderer = node().GetInChildren<Line>();
    group = node().Get<CanvasGroup>();
    bodyPosition = node().anchoredPosition;
    wordPosition = word->anchoredPosition;
}

PicWord& PicWord::SetWord(std::string text) {
    wordStr = std::move(text);
    return *this;
}

PicWord& PicWord::SetManager(PicWordManager& manager) {
    wordManager = manager;
    return *this;
}

void PicWord::UpdatePicWord() {
    word->GetInChildren<Text>()->text = isPreview ? ToUpper(wordStr) : wordStr;
    // Capitals change the label's size, and LabelOnPicture below measures it, so the layout has to
    // be rebuilt first. Running tweens are stopped before new ones start, or both would pull at
    // the same node.
    RebuildLayout(*word);
    KillTweens(node());
    KillTweens(*word);
    MoveTo(node(), bodyPosition, tweenTime);
    // The list and the picture have different scales.
    ScaleTo(node(), 1, tweenTime);
    MoveTo(*word, isPreview && isLinked ? LabelOnPicture() : wordPosition, tweenTime);
}

void PicWord::Preview(bool preview) {
    lineRenderer->SetEnabled(!preview);
    group->blocksRaycasts = !preview;
    DoFade(preview);
    // The new state is stored before UpdatePicWord reads it. Repeating the current state does not
    // restart the slide.
    if (std::exchange(isPreview, preview) != preview) UpdatePicWord();
}

void PicWord::DoFade(bool hide) {
    FadeTo(*body->Get<CanvasGroup>(), hide ? 0 : 1, tweenTime);
}

void PicWord::Link() {
    const bool wasLinked = std::exchange(isLinked, true);
    // The manager reparents the node first, so the position read below is relative to the picture
    // area and can be compared with bodyPosition. A placed pin that is dropped where it was
    // changes nothing.
    wordManager->LinkPicWord(*this);
    if (!wasLinked || Differs(node().anchoredPosition, bodyPosition)) {
        LevelEditorController::SetPictureWordDirty();
        bodyPosition = node().anchoredPosition;
        // A fresh label stands higher above its pin than the picture is tall, where nobody could reach it again.
        wordPosition = LabelOnPicture();
    }
    UpdatePicWord();
}

Vec2 PicWord::LabelOnPicture() const {
    return PictureLabel::KeepOnPicture(bodyPosition, wordPosition, word->Size() * word->scale,
                                       wordManager->PicWordArea().Size());
}

void PicWord::Link(Vec2 savedBody, Vec2 savedWord) {
    isLinked = true;
    wordManager->LinkPicWord(*this);
    bodyPosition = savedBody;
    wordPosition = savedWord;
    UpdatePicWord();
}

void PicWord::Unlink() {
    // Dropping a pin that was never placed outside the picture is no change. The zero position
    // below is the pin's place in its row, to which the manager returns it.
    if (std::exchange(isLinked, false)) LevelEditorController::SetPictureWordDirty();
    wordManager->UnlinkPicWord(*this);
    bodyPosition = {};
    UpdatePicWord();
}

std::pair<PictureData::Position, PictureData::Position> PicWord::GetWordPosData() const {
    return {Rounded(bodyPosition), Rounded(wordPosition)};
}

void PicWord::OnBodyBeginDrag(const PointerEvent& event) {
    KillTweens(node());
    // The offset keeps the grip where the pointer went down, so the pin does not jump to be
    // centred under it. A slide still running would shift the pin after this was measured, so it
    // is stopped first.
    dragOffset = node().WorldPosition() - event.pressPosition;
    node().SetParent(SceneNode("DragArea"));
    wordManager->HideOtherTarget(*this, true);
}

void PicWord::OnBodyEndDrag(const PointerEvent&) {
    const Rect picture = wordManager->PicWordArea().WorldBounds();
    const Vec2 offset = node().WorldPosition() - picture.Center();
    // The pin's own position counts, not the pointer's, and the edge is outside: on a picture 800
    // wide, an offset of 399 links and 400 unlinks. Either call takes the pin out of the drag
    // area.
    std::abs(offset.x) < picture.Width() / 2 && std::abs(offset.y) < picture.Height() / 2 ? Link() : Unlink();
    wordManager->HideOtherTarget(*this, false);
}

void PicWord::OnWordBeginDrag(const PointerEvent& event) {
    KillTweens(*word);
    dragOffset = word->WorldPosition() - event.pressPosition;
}

void PicWord::OnWordEndDrag(const PointerEvent&) {
    if (isLinked && Differs(word->anchoredPosition, wordPosition)) LevelEditorController::SetPictureWordDirty();
    wordPosition = word->anchoredPosition;
}

}  // namespace Quillmoor::LevelEditor
