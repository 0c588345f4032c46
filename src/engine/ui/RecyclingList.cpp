/*
 * Keeps a run of consecutive items bound to cells, starting at firstBound, with `bound` in the
 * list's order from the top down. Each frame, after the scrolling, Refresh alternates a layout of
 * the content with one change to that run, until CoverOneMore has nothing left to do. Released
 * cells wait, inactive, in `spare`, and Bind takes one from there before it instantiates another.
 */
#include "engine/ui/RecyclingList.h"

namespace Quillmoor {

void RecyclingList::RefillCells(int firstIndex) {
    for (const auto& cell : std::exchange(bound, {})) Release(*cell);
    firstBound = std::clamp(firstIndex, 0, std::max(totalCount - 1, 0));
    content->anchoredPosition.y = 0;
    StopMovement();
    Refresh();
}

void RecyclingList::RaiseThreshold(float cellSize) {
    threshold = std::max(threshold, 1.5f * (Spacing() + cellSize));
}

void RecyclingList::Update() {
    ScrollView::Update();
    Refresh();
}

void RecyclingList::Refresh() {
    do {
        // Each step measures the content's bounds, so the cell that was just bound or released
        // must be laid out first.
        RebuildLayout(*content);
    } while (CoverOneMore());
}

bool RecyclingList::CoverOneMore() {
    // Cells are bound a little early, so that the list's real ends are the only ones that the spring ever meets.
    constexpr float lead = 200;
    const Rect view = viewport->LocalRect(), bounds = ContentBounds();
    const float above = bounds.max.y - view.max.y, below = view.min.y - bounds.min.y;
    const int endBound = firstBound + static_cast<int>(bound.size());

    if (endBound < totalCount && (below < lead || bound.empty())) {
        bound.push_back(Bind(endBound));
    } else if (firstBound > 0 && above < lead) {
        bound.push_front(Bind(--firstBound));
        bound.front()->SetAsFirstSibling();
        // A new cell on top pushes the others down by its pitch. Moving the content up as far
        // keeps what is on screen still.
        content->anchoredPosition.y += Pitch(*bound.front());
    } else if (bound.size() > 1 && above - Pitch(*bound.front()) > lead + threshold) {
        content->anchoredPosition.y -= Pitch(*bound.front());
        Release(*bound.front());
        bound.pop_front();
        ++firstBound;
    } else if (bound.size() > 1 && below - Pitch(*bound.back()) > lead + threshold) {
        Release(*bound.back());
        bound.pop_back();
    } else {
        return false;
    }
    return true;
}

Node& RecyclingList::Bind(int index) {
    if (spare.empty()) spare.push_back(cellPrefab.Instantiate(*content));
    Node& cell = *spare.back();
    spare.pop_back();
    cell.SetActive(true);
    // Right for a cell added at the end; CoverOneMore moves one added at the front.
    cell.SetAsLastSibling();
    cell.Get<ListCell>()->ScrollCellIndex(index);
    return cell;
}

void RecyclingList::Release(Node& cell) {
    cell.Get<ListCell>()->ScrollCellReturn();
    cell.SetActive(false);
    spare.push_back(cell);
}

float RecyclingList::Pitch(const Node& cell) const {
    return PreferredSize(cell, 1) + Spacing();
}

float RecyclingList::Spacing() const {
    return content->Get<LinearLayout>()->spacing;
}

}  // namespace Quillmoor
