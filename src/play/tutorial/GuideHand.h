#pragma once

#include "engine/ui/Canvas.h"

namespace Quillmoor {

/// The hand that shows a swipe or a tap, over and over. Its node's pivot is the fingertip; positions are in the world.
class GuideHand : public Component {
public:
    Ref<CanvasGroup> group;

    GuideHand& SetStartAndEnd(Vec2 start, Vec2 end);
    /// In units a second.
    GuideHand& SetSpeed(float speed);
    GuideHand& SetPosition(Vec2 position);

    void Play() { PlayAnimation(Swipe()); }
    void PlayPress() { PlayAnimation(Press()); }
    /// Takes the place of the running one.
    void PlayAnimation(Routine routine);

private:
    Routine Swipe();
    Routine Press();

    float moveSpeed = 1;
    Vec2 startPosition;
    Vec2 endPosition;
    RunningRoutine animation;
};

}  // namespace Quillmoor
