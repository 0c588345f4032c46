#pragma once

#include <vector>

#include "engine/ui/Layout.h"

namespace Quillmoor {

/// Places its node's children in lines. Each joins the first line that has room for it, and all shrink together until
/// they fit. A change of the children is noticed in the next frame, and laid out in the one after.
class AutoWrapLayout : public Component {
public:
    static constexpr float scaleFactor = 0.05f;

    /// The step by which others reckon that it shrinks.
    float ScaleFactor = scaleFactor;

    Anchor ChildAlignment() const { return childAlignment; }
    Axis StartAxis() const { return startAxis; }
    Insets Padding() const { return padding; }
    Vec2 Spacing() const { return spacing; }
    /// Whether the number of lines is limited too.
    bool BestFit() const { return bestFit; }
    void SetChildAlignment(Anchor value) { SetProperty(childAlignment, value); }
    void SetStartAxis(Axis value) { SetProperty(startAxis, value); }
    void SetPadding(Insets value) { SetProperty(padding, value); }
    void SetSpacing(Vec2 value) { SetProperty(spacing, value); }
    void SetBestFit(bool value) { SetProperty(bestFit, value); }

    void ForceUpdateLayout();

protected:
    void OnDisable() override { wrapElements.clear(); }

private:
    struct WrapElement {
        Ref<Node> rectTransform;
        Vec2 preferredSize;

        bool operator==(const WrapElement&) const = default;
    };

    /// Measured from the corner at which the lines start.
    struct ElementData {
        std::size_t index;
        Vec2 position;
        Vec2 size;
    };
    using Line = std::vector<ElementData>;
    /// The corner at which the lines start, and the way from its measures to an anchored position.
    struct ElementParam {
        Vec2 pivot;
        Vec2 positionFactor;
        Vec2 paddingOffset;
    };

    template <class T>
    void SetProperty(T& currentValue, T newValue) {
        if (std::exchange(currentValue, newValue) != newValue) SetDirty();
    }

    int Along() const { return static_cast<int>(startAxis); }
    int Across() const { return 1 - Along(); }

    void Update() override;
    bool CheckListChilds();
    void SetDirty();
    void UpdateLayout();
    bool CalculateLayout(std::vector<Vec2>& elementPositions);
    Vec2 GetNextPosition(const ElementData& previous, bool isWrap) const;
    bool CheckPositionVaild(Vec2 position, Vec2 size, Vec2 maxSize) const;
    void CalculateElementPositionsAndPreferredSizeSize(const std::vector<Line>& lines, Vec2 maxSize,
                                                       std::vector<Vec2>& elementPositions);
    Vec2 CalculatePositionOffset(const ElementData& last, Vec2 maxSize, int axis) const;
    void RecalculatePreferredSize(Vec2 position, Vec2 size);
    ElementParam GetElementParam() const;
    void UpdateElements(const std::vector<Vec2>& elementPositions);

    Anchor childAlignment = Anchor::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Insets padding;
    Vec2 spacing;
    bool bestFit = false;

    std::vector<WrapElement> wrapElements;
    /// Of the content, without the padding.
    Vec2 preferredSize;
    float elementScale = 1;
};

}  // namespace Quillmoor
