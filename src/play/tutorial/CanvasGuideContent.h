#pragma once

#include <span>

#include "config/GuideType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Quillmoor {

class GuideMessageBox;

/// What one guide shows around its lifted objects: a message, and a hand, a ring or an arrow.
class CanvasGuideContent : public Component {
public:
    using Targets = std::span<const Ref<Node>>;

    Prefab preHand, preHandAnimator, preMessageBox, preArrow, preRingWithArrow;

    /// Whether its word can be swiped, or what it points at still exists.
    static bool CanBeFollowed(GuideType type, Targets trans);
    /// Where the middle of the box's lower edge goes: above the word from `start` to `end`, and on the screen.
    static Vec2 CalculateRemoveWordMessageBoxPosition(Vec2 start, Vec2 end, float messageBoxWidth, float letterSize);

    void Init(GuideType type, Targets trans);
    void DestroySelfImmediate();

private:
    void GenerateRemoveWord(GuideType type, Targets trans);
    void GenerateRingWithArrow(Vec2 position);
    void GenerateArrowTips(GuideType type, Targets trans);
    void PointFromBelow(GuideMessageBox& box, const Node& target);
    void PointFromSide(GuideMessageBox& box, const Node& target, bool isAtLeftEdge);
    void GenerateArrow(Vec2 tip, float rotation);
    void GenerateGuideWordDefinition();
    GuideMessageBox& GenerateMessageBox(float textWidth);

    void OnGuideButtonClick();
    void OnWordButtonClick();
};

}  // namespace Quillmoor
