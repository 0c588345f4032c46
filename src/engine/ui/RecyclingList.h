#pragma once

#include <deque>

#include "engine/scene/Prefab.h"
#include "engine/ui/ScrollView.h"

namespace Quillmoor {

/// What the component on the root of a list's cell template implements.
class ListCell {
public:
    /// The cell now stands for this item. It must prefer its right height when this returns.
    virtual void ScrollCellIndex(int index) = 0;
    virtual void ScrollCellReturn() = 0;

protected:
    ~ListCell() = default;
};

/// A vertical list that keeps only enough cells to cover its viewport, and reuses them as it scrolls.
/// Its content needs a vertical `LinearLayout`, a `SizeFitter` for the height, and its pivot and anchors at the top.
class RecyclingList : public ScrollView {
public:
    Prefab cellPrefab;
    int totalCount = 0;

    /// Starts over with this item at the top of the viewport.
    void RefillCells(int firstIndex = 0);
    /// Binds and releases cells until the viewport is covered. Also done every frame.
    void Refresh();
    /// Keeps cells bound far enough beyond the viewport that one of this size may grow or shrink without a gap.
    void RaiseThreshold(float cellSize);

private:
    void Update() override;
    bool CoverOneMore();
    Node& Bind(int index);
    void Release(Node& cell);
    float Pitch(const Node& cell) const;
    float Spacing() const;

    std::deque<Ref<Node>> bound;
    std::vector<Ref<Node>> spare;
    int firstBound = 0;
    /// How far beyond the viewport a cell may lie before it is released. Never 0, or a cell at the limit
    /// would be bound and released in turn.
    float threshold = 200;
};

}  // namespace Quillmoor
