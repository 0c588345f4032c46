/*
 * Lays a node's children out in wrapped lines by trying a whole layout at smaller and smaller
 * scales until one fits. Update compares the children with the last measured list and, on a
 * change, queues UpdateLayout, which measures again because they may have changed meanwhile.
 * CalculateLayout works in positions counted from the starting corner, and UpdateElements turns
 * these into anchored positions. Sizes, spacing and padding are multiplied by elementScale, so it
 * must be set before they are used.
 */
#include "play/complete/AutoWrapLayout.h"

#include "util/ExtensionMethods.h"

namespace Quillmoor {

void AutoWrapLayout::Update() {
    if (CheckListChilds()) SetDirty();
}

void AutoWrapLayout::ForceUpdateLayout() {
    CheckListChilds();
    SetDirty();
}

bool AutoWrapLayout::CheckListChilds() {
    std::vector<WrapElement> present;
    for (Node* child : node().Children())
        present.push_back({child, {PreferredSize(*child, 0), PreferredSize(*child, 1)}});
    // After the swap, present holds the old list, so one comparison covers children added,
    // removed, reordered or resized.
    std::swap(present, wrapElements);
    return present != wrapElements;
}

void AutoWrapLayout::SetDirty() {
    if (IsLive()) ExtensionMethods::StartWaitAndDo(*this, 0, [this] { UpdateLayout(); });
}

void AutoWrapLayout::UpdateLayout() {
    CheckListChilds();
    std::vector<Vec2> positions;
    // When even the margins leave no room, the children stay where they are.
    for (int steps = static_cast<int>(std::lround(1 / scaleFactor)); steps >= 0; --steps) {
        // 1 / 0.05 gives 20 steps, so the scales tried are 1, 0.95, 0.9 and so on down to 0, and
        // the first that fits is kept.
        elementScale = static_cast<float>(steps) * scaleFactor;
        if (CalculateLayout(positions)) return UpdateElements(positions);
    }
}

bool AutoWrapLayout::CalculateLayout(std::vector<Vec2>& elementPositions) {
    const Vec2 maxSize = node().Size() - padding.Total() * elementScale;
    std::vector<Line> lines;
    elementPositions.clear();
    for (const WrapElement& element : wrapElements) {
        const Vec2 size = element.preferredSize * elementScale;
        const auto line = std::ranges::find_if(lines, [&](const Line& candidate) {
            return CheckPositionVaild(GetNextPosition(candidate.back(), false), size, maxSize);
        });
        const bool isWrap = line == lines.end();
        const Vec2 position = lines.empty() ? Vec2{} : GetNextPosition((isWrap ? lines.back() : *line).back(), isWrap);
        // A child that has no room even on a fresh line fails the whole attempt, and the caller
        // tries a smaller scale.
        if (!CheckPositionVaild(position, size, maxSize)) return false;
        (isWrap ? lines.emplace_back() : *line).push_back({elementPositions.size(), position, size});
        elementPositions.push_back(position);
    }
    CalculateElementPositionsAndPreferredSizeSize(lines, maxSize, elementPositions);
    return true;
}

Vec2 AutoWrapLayout::GetNextPosition(const ElementData& previous, bool isWrap) const {
    const int axis = isWrap ? Across() : Along();
    Vec2 next = isWrap ? Vec2{} : previous.position;
    // A child 100 wide at 0 with spacing 20 puts the next at 120 at full scale. At 0.5 the stored
    // size is already 50, so the next stands at 60.
    next[axis] = previous.position[axis] + previous.size[axis] + spacing[axis] * elementScale;
    return next;
}

bool AutoWrapLayout::CheckPositionVaild(Vec2 position, Vec2 size, Vec2 maxSize) const {
    const Vec2 end = position + size;
    return end[Along()] <= maxSize[Along()] && (!bestFit || end[Across()] <= maxSize[Across()]);
}

void AutoWrapLayout::CalculateElementPositionsAndPreferredSizeSize(const std::vector<Line>& lines, Vec2 maxSize,
                                                                   std::vector<Vec2>& elementPositions) {
    preferredSize = {};
    for (const Line& line : lines) {
        // Centring is worked out per line along it, but from the last line across it, so the block
        // moves as one. With room for 1000 and a line ending at 700, the shift is 150.
        const Vec2 offset = CalculatePositionOffset(line.back(), maxSize, Along()) +
                            CalculatePositionOffset(lines.back().back(), maxSize, Across());
        for (const ElementData& element : line) elementPositions[element.index] += offset;
        RecalculatePreferredSize(line.back().position, line.back().size);
    }
    const Vec2 whole = preferredSize + padding.Total() * elementScale;
    auto& layoutElement = node().GetOrAdd<LayoutElement>();
    layoutElement.preferredWidth = whole.x;
    layoutElement.preferredHeight = whole.y;
}

/// Half the room behind an element, on an axis along which the alignment is centred.
Vec2 AutoWrapLayout::CalculatePositionOffset(const ElementData& last, Vec2 maxSize, int axis) const {
    Vec2 offset;
    if (FractionOf(childAlignment)[axis] == 0.5f) offset[axis] = (maxSize - last.position - last.size)[axis] / 2;
    return offset;
}

void AutoWrapLayout::RecalculatePreferredSize(Vec2 position, Vec2 size) {
    for (const int axis : {0, 1}) preferredSize[axis] = std::max(preferredSize[axis], position[axis] + size[axis]);
}

/// Lines start at the lower left, unless the alignment names the right or the top.
AutoWrapLayout::ElementParam AutoWrapLayout::GetElementParam() const {
    // Floor turns the centre's 0.5 into 0, so centred lines start at the low corner too. From the
    // top, inwards is -1 and a depth of 90 becomes -90.
    const Vec2 corner{std::floor(FractionOf(childAlignment).x), std::floor(FractionOf(childAlignment).y)};
    const Vec2 inwards = Vec2{1, 1} - corner * 2;
    return {corner, inwards, Vec2{padding.left, padding.top} * elementScale * inwards};
}

void AutoWrapLayout::UpdateElements(const std::vector<Vec2>& elementPositions) {
    const auto [pivot, positionFactor, paddingOffset] = GetElementParam();
    for (std::size_t i = 0; i < wrapElements.size(); ++i) {
        Node& child = *wrapElements[i].rectTransform;
        child.anchorMin = child.anchorMax = child.pivot = pivot;
        // The size stays unscaled because the child's own scale shrinks it, while the position
        // already contains that scale.
        child.sizeDelta = wrapElements[i].preferredSize;
        child.SetScale(elementScale);
        child.anchoredPosition = elementPositions[i] * positionFactor + paddingOffset;
    }
}

}  // namespace Quillmoor
