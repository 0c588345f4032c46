/*
 * Runs the scrolling list of chapters: its entrance, the scroll that goes with a cell's change of
 * height, and the single glow. Init fills the cells and starts a routine that waits a frame,
 * closes any gap at the bottom, slides the cells in and only then lets the list take input. Cells
 * enter and leave levelItems as they are bound and recycled, and the other methods find them there
 * by chapter. The glow's current host is imageLightParent, where the list's own node stands for no
 * host.
 */
#include "menus/levels/CanvasLevelContent.h"

#include "engine/motion/Tween.h"
#include "menus/MenuLists.h"
#include "menus/levels/CanvasLevel.h"
#include "menus/levels/PicLevelItem.h"

namespace Quillmoor {
namespace {

constexpr float slideInterval = 0.1f;
constexpr float lastSlideWait = 0.4f;
constexpr float lightFadeTime = 0.5f;
constexpr float dimmestLight = 0.3f;

}  // namespace

void CanvasLevelContent::Awake() {
    scrollPlaneLayout = scrollRect->content->Get<LinearLayout>();
    scrollPlanePadding = scrollPlaneLayout->padding;
    groupScrollArea = scrollRect->viewport->Get<CanvasGroup>();
}

void CanvasLevelContent::Init(int chapterCount, int initIndex) {
    levelItems.clear();
    imageLightParent = node();
    imageLight->color = Color::Clear();
    bannerHeight = MenuLists::BannerRoom();
    scrollRect->totalCount = chapterCount;
    // The count has to be set first, and the bound cells may ask for the glow, so its state is
    // reset above as well.
    scrollRect->RefillCells(initIndex);
    Run(InitCheck());
}

void CanvasLevelContent::DestroySelf() {
    // The list would go on binding cells until the end of the frame, to records that are gone.
    node().SetActive(false);
    node().Destroy();
}

Routine CanvasLevelContent::InitCheck() {
    co_await NextFrame();
    // Starting with a late chapter at the top can leave empty room under the last one.
    CloseGapAtBottom();
    co_await ShowAnimation();
    CanvasLevel::Instance->SetLevelContentScrollEnable(true);
}

Routine CanvasLevelContent::ShowAnimation() {
    // A copy, because binding and recycling may change levelItems while this routine is suspended.
    const std::vector<LiveCell> entering = levelItems;
    // All cells are hidden before the first wait, or the later ones would be seen in place before
    // they slide in.
    for (const LiveCell& live : entering) live.cell->ShowAnimationInit();
    co_await Seconds(CanvasLevel::Instance->gameCanvas->PopTimeInMax());
    for (const LiveCell& live : entering) {
        live.cell->PlayShowAnimation(levelItemAnimationDuration);
        co_await Seconds(slideInterval);
    }
    co_await Seconds(lastSlideWait);
}

// The cells

PicLevelItem* CanvasLevelContent::FindLevelItem(int index) const {
    const auto found = std::ranges::find(levelItems, index, &LiveCell::index);
    return found == levelItems.end() ? nullptr : found->cell.get();
}

void CanvasLevelContent::AddLevelItem(int index, PicLevelItem& cell) {
    // A chapter that is already listed keeps its entry, so a lookup by index has one answer.
    if (!FindLevelItem(index)) levelItems.push_back({index, cell});
}

void CanvasLevelContent::RemoveLevelItem(int index) {
    std::erase_if(levelItems, [&](const LiveCell& live) { return live.index == index; });
}

void CanvasLevelContent::ExpandIndex(int index) {
    for (const LiveCell& live : levelItems) live.index == index ? live.cell->Expand(false) : live.cell->Collapse(false);
}

// Scrolling

void CanvasLevelContent::StartLevelAnimationHandle(int index) {
    if (FindLevelItem(index)) Run(LevelAnimationHandle(index));
}

Routine CanvasLevelContent::LevelAnimationHandle(int index) {
    const Ref<PicLevelItem> cell = FindLevelItem(index);
    StopMovement();
    EnableScrollArea(false);
    // The cell flipped its flag before this routine began, so Height already tells where it is
    // going and not where it is.
    scrollRect->RaiseThreshold(cell->Height());

    // How much list there will be from the cell's top on decides whether its header can reach the viewport's top.
    const float spacing = scrollPlaneLayout->spacing;
    // Chapters below count as collapsed, since at most one is open. With a spacing of 22, an open
    // chapter with one more below it needs 1280 + 232 = 1512, plus banner and padding.
    const float rest = bannerHeight + cell->Height() + scrollPlanePadding.Total().y +
                       (spacing + CollapseHeight) * (scrollRect->totalCount - index - 1);
    const Rect view = scrollRect->viewport->WorldBounds();
    const bool topAlign = rest >= view.Height();
    const float target = topAlign ? view.max.y - spacing : view.min.y + rest;
    // Only an opening cell is moved. For a closing one the shift is 0, and the edge is held where
    // it was.
    const float shift = cell->IsExpanded() ? target - cell->node().WorldBounds().max.y : 0;

    const auto heldEdge = [&] { return cell->node().WorldBounds().PointAt({0, topAlign ? 1.0f : 0.0f}).y; };
    const float start = heldEdge();
    for (float elapsed = 0; elapsed < levelItemAnimationDuration;) {
        // After this frame's change of height, or the list would trail it and tremble.
        co_await EndOfFrame();
        elapsed += GameTime::Delta();
        // The clamp makes the last step land on the full shift, even when a slow frame overshoots
        // the duration.
        const float wanted = start + shift * Eased(Ease::InOutSine, Clamp01(elapsed / levelItemAnimationDuration));
        // Corrects by the difference from where the edge is now, which also absorbs what the
        // changing heights did to it. With start 500 and shift 300, halfway wants 650; if the edge
        // is at 600, the content moves up by 50.
        scrollRect->content->anchoredPosition.y += wanted - heldEdge();
        RefreshScrollRect();
        if (!topAlign) CloseGapAtBottom();
    }
    EnableScrollArea(true);
}

void CanvasLevelContent::CloseGapAtBottom() {
    // Positive when the content ends above the viewport's bottom: 120 against 100 gives 20, and
    // the content moves down by 20.
    const float gap = scrollRect->content->WorldBounds().min.y - scrollRect->viewport->WorldBounds().min.y;
    if (gap <= 0) return;
    scrollRect->content->anchoredPosition.y -= gap;
    StopMovement();
    RefreshScrollRect();
}

void CanvasLevelContent::SetBannerPaddingEnable(bool enable) {
    // Set from the template's padding and not added to the present value, so repeated calls do not
    // pile up.
    scrollPlaneLayout->padding.bottom = scrollPlanePadding.bottom + (enable ? std::trunc(bannerHeight) : 0);
}

void CanvasLevelContent::EnableScrollArea(bool enable) {
    groupScrollArea->blocksRaycasts = groupScrollArea->interactable = enable;
}

// The glow

void CanvasLevelContent::GetImageLight(Node& parent) {
    if (imageLightParent == &parent) return;
    imageLightParent = parent;
    // A visible glow fades out, moves and rises again; a hidden one can be moved at once.
    imageLight->node().IsActive() ? PlayLightAnimation() : ResetImageLightParent();
}

void CanvasLevelContent::ReturnImageLight() {
    imageLightParent = node();
    ResetImageLightParent();
}

void CanvasLevelContent::PlayLightAnimation() {
    // The loop below has no end, so an earlier one has to be stopped before a new fade begins.
    KillTweens(*imageLight);
    FadeTo(*imageLight, 0, lightFadeTime).OnComplete(*this, [this] {
        // The glow changes its host here, at zero alpha, so that the jump is not seen.
        ResetImageLightParent();
        const Tween rise = FadeTo(*imageLight, 1, levelLightLoopDuration);
        rise.Then(FadeTo(*imageLight, dimmestLight, levelLightLoopDuration).SetLoops(Tween::forever, Loop::Yoyo));
    });
}

void CanvasLevelContent::SetImageLightParent(Node& parent) {
    Node& light = imageLight->node();
    if (light.Parent() != &parent) light.SetParent(parent, false);
    // With the list's own node as parent the glow is put away, so it is switched off.
    light.SetActive(&parent != &node());
}

}  // namespace Quillmoor
