/*
 * Runs the entrance of a board's tiles and keeps the layer's children in drawing order. ShowQuads
 * starts the tiles and enters them in waitComplete; they leave that set through NotifyComplete,
 * and once it is empty a routine hands over to the level controller and releases the tiles. A
 * touch in the meantime hurries them through the same path, so play begins in one place. Sorting
 * is independent of this and relies on tags, node names and cells, so it has to be run again when
 * cells change.
 */
#include "play/board/CanvasQuad.h"

#include "analytics/FlurryAnalyticsManager.h"
#include "base/Log.h"
#include "play/ControlGame.h"
#include "play/board/ImageQuad.h"
#include "play/board/ImageShadow.h"
#include "play/entrance/LetterAnimationInfo.h"
#include "shell/ControlInput.h"
#include "shell/ControlMain.h"
#include "strategy/GuideStrategy.h"
#include "ui/follow/FollowAlpha.h"

namespace Quillmoor {

void CanvasQuad::Display() {
    node().Get<CanvasAlpha>()->Display();
}

void CanvasQuad::Disappear() {
    node().Get<CanvasAlpha>()->Disappear();
}

void CanvasQuad::ShowQuads(std::vector<Ref<ImageQuad>> list) {
    // An earlier entrance must end first, or its routine would go on watching the same set and
    // start play for the wrong tiles.
    StopAnimation();
    listQuads = std::move(list);
    const GameCore& board = *ControlGame::Instance->game;
    // Indexed by row, then column. Cells without a tile stay empty.
    LetterAnimationInfo::Tiles places(board.dataHeight, std::vector<std::optional<Vec2>>(board.dataWidth));
    for (const auto& tile : listQuads)
        places[tile->GetDataPosition().i][tile->GetDataPosition().j] = tile->GetTargetPosition();

    const bool isFirstLesson = GuideStrategy::IsRemoveWordGuide(ControlMain::Instance->GameModeInfo(), true);
    const auto style = isFirstLesson ? LetterAnimationStyle::LeftFall : LetterAnimationInfo::GetRandomStyle();
    const auto info = std::make_shared<const LetterAnimationInfo>(board, std::move(places), style);
    // A stopped entrance may have left tiles in here that will never report again.
    waitComplete.clear();
    for (const auto& tile : listQuads) {
        tile->Show(info);
        waitComplete.insert(tile.get());
    }

    isSkip = false;
    ControlInput::OnTouch().Subscribe(*this, [this] { SkipAnimation(); });
    // Started after the set is filled, since an empty set means that all have landed. With no
    // tiles at all, the entrance is therefore complete at once.
    anim = Run(CheckAnimationComplete());
}

Routine CanvasQuad::CheckAnimationComplete() {
    co_await Until([this] { return waitComplete.empty(); });
    ControlGame::Instance->ShowGameUI();
    PlayingStop();
    for (const auto& tile : listQuads) tile->ShowComplete();
    FlurryAnalyticsManager::LogPlayAnimation(!isSkip);
}

void CanvasQuad::SkipAnimation() {
    if (!IsPlaying()) return;
    // Those that have landed are waited for again, so that none is still snapping when play begins.
    for (const auto& tile : listQuads) {
        tile->SkipShow();
        // Entered after the call, so a tile's report has to arrive later than SkipShow itself, or
        // it would be waited for in vain.
        waitComplete.insert(tile.get());
    }
    isSkip = true;
    // One skip is enough. The routine keeps running and still waits for the tiles to land.
    ControlInput::OnTouch().Unsubscribe(*this);
}

// Ends the entrance without opening play: ShowGameUI and the tiles' ShowComplete are not called.
void CanvasQuad::StopAnimation() {
    anim.Stop();
    PlayingStop();
}

void CanvasQuad::PlayingStop() {
    ControlInput::OnTouch().Unsubscribe(*this);
}

std::vector<Node*> CanvasQuad::GetCanOperateQuadTransforms() const {
    return TransformsFilterWithTag(ImageQuad::sortTag, ImageQuad::sortTag);
}

std::vector<Node*> CanvasQuad::TransformsFilterWithTag(std::string_view tag1, std::string_view tag2) const {
    std::vector<Node*> found;
    for (Node* child : node().Children()) {
        const ImageQuad* tile = child->Get<ImageQuad>();
        // A shadow has no ImageQuad and passes on its tag alone.
        if ((child->tag == tag1 || child->tag == tag2) && (!tile || tile->IsCanOperate())) found.push_back(child);
    }
    return found;
}

void CanvasQuad::SortChildren() {
    std::vector<Node*> sorted = TransformsFilterWithTag(ImageShadow::sortTag, ImageQuad::sortTag);
    SortTransforms(sorted);
    SetSiblingIndexTest(sorted);
}

void CanvasQuad::SetSiblingIndexTest(const std::vector<Node*>& transforms) {
    // Children outside the list, such as tiles that are flying off, are pushed behind it and so
    // are drawn over the board.
    for (int index = 0; Node * child : transforms) child->SetSiblingIndex(index++);
}

void CanvasQuad::SortTransforms(std::vector<Node*>& transforms) {
    // The arguments are swapped because the comparison tells what is drawn over what, while the
    // sort needs what comes first, and first means underneath.
    std::ranges::stable_sort(transforms, [](const Node* a, const Node* b) { return CompareTransform(*b, *a); });
}

bool CanvasQuad::CompareTransform(const Node& t1, const Node& t2) {
    // Names are tested before any cell is read. Two shadows of the same kind compare as equal both
    // ways, and the stable sort keeps their order.
    for (const std::string_view shadow : {"Shadow1", "Shadow2"}) {
        if (t1.name.find(shadow) != std::string::npos) return false;
        if (t2.name.find(shadow) != std::string::npos) return true;
    }
    const Point cell1 = t1.Get<ImageQuad>()->GetDataPosition();
    const Point cell2 = t2.Get<ImageQuad>()->GetDataPosition();
    if (cell1 == cell2) Log::Error("t1 and t2 can't equal.");
    // A higher row is drawn over a lower one, and within a row the right over the left: {1, 0}
    // over {2, 3}, and {2, 3} over {2, 1}. Two tiles on one cell are logged, then count as equal.
    return cell1.i != cell2.i ? cell1.i < cell2.i : cell1.j > cell2.j;
}

}  // namespace Quillmoor
