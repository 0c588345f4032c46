#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "play/entrance/LetterAnimationInfo.h"

namespace Quillmoor {

/// Which of its node's positions an entrance moves.
enum class PositionMode { Position, LocalPosition, AnchoredPosition3D };

/// How a tile stands when its entrance begins.
struct LetterAnimationInitInfo {
    Vec2 position;
    float scale = 1;
    float alpha = 0;
};

/// Brings one tile onto the board in the style of the board's entrance, and reports when it has landed.
/// The styles are in LetterAnimationStyles.cpp.
class LetterAnimation : public Component {
public:
    Ref<CanvasGroup> canvasGroup;

    LetterAnimation& SetPositionMode(PositionMode mode) { return Set(positionMode, mode); }
    LetterAnimation& SetAnimationInfo(std::shared_ptr<const LetterAnimationInfo> info) {
        return Set(animationInfo, std::move(info));
    }
    LetterAnimation& SetDataPoint(Point point) { return Set(dataPoint, point); }
    LetterAnimation& SetDelayTime(float time) { return Set(delayTime, time); }
    LetterAnimation& SetOnComplete(std::function<void()> action) { return Set(onComplete, std::move(action)); }
    LetterAnimation& SetTargetPosition(Vec2 position) { return Set(targetPosition, position); }

    void Play();
    /// Snaps home from wherever it is, and then reports.
    void Skip();
    /// Leaves the tile as it is, and reports nothing.
    void Stop();

    /// The sum of the first `index` steps of a series that shrinks by `incre` while it is above `minIncre`.
    static float CalculateShowDelay(int index, float initIncre = 0.1f, float minIncre = 0.01f, float incre = 0.0025f);
    /// The velocity with which to start, to be at the target after `duration`.
    static Vec2 CalculateInitSpeed(Vec2 position, Vec2 target, Vec2 acce, float duration);
    /// The time to the target; not above 0 when it is never reached.
    static float CalculateAcceMoveDuration(Vec2 position, Vec2 target, Vec2 initSpeed, Vec2 acce);

private:
    static constexpr Vec2 gravityAcceSpeed{0, -5000};
    static constexpr float popTime = 0.3f;

    template <class T>
    LetterAnimation& Set(T& field, T value) {
        field = std::move(value);
        return *this;
    }

    Vec2 GetPosition() const;
    void SetPostion(Vec2 position);
    /// Changes the point that the tile scales about, and leaves the full-sized tile where it is.
    void GrowFrom(Vec2 newPivot);
    Tween Record(Tween tween) { return tweens.emplace_back(std::move(tween)); }

    // The steps that styles are made of
    Routine PlayAnimation(Routine anim);
    Routine AccelerateMove(Vec2 speed, Vec2 acce, float duration);
    /// An accelerated move that ends exactly on `target`.
    Routine Fly(Vec2 target, Vec2 speed, Vec2 acce, float duration);
    /// A flight under gravity that takes `duration`.
    Routine Throw(Vec2 target, float duration);
    Routine CurveMove(Vec2 target, float angularity, float duration);
    /// These two run beside whatever comes next. `rate` is the scale at half time.
    void PopShow(Vec2 rate = {1, 1}, float duration = popTime);
    void RotateShow(float degrees, float duration);
    Routine DoSkip(Vec2 target);

    // The styles
    std::pair<LetterAnimationInitInfo, Routine> Choreography();
    LetterAnimationInitInfo GetFallInitInfo(LetterAnimationStyle style) const;
    LetterAnimationInitInfo GetEnterInitInfo(Vec2 target, Vec2 center) const;
    LetterAnimationInitInfo GetShootInitInfo(Vec2 center) const;
    LetterAnimationInitInfo GetVolcanoInitInfo(Vec2 target) const;
    LetterAnimationInitInfo GetSlideInitInfo(Vec2 target) const;
    static LetterAnimationInitInfo GetPopInitInfo(Vec2 target);
    LetterAnimationInitInfo GetRotateShoot(Vec2 center) const { return GetShootInitInfo(center); }
    static LetterAnimationInitInfo GetBubbleInitInfo(Vec2 target) { return GetPopInitInfo(target); }
    static LetterAnimationInitInfo GetCenterRotateInitInfo(Vec2 center) { return GetPopInitInfo(center); }
    static LetterAnimationInitInfo GetSprayInitInfo(Vec2 target, Vec2 center);
    Routine DoFall(Vec2 target);
    Routine DoPopShow();
    Routine DoCenterRotateMove(Vec2 target);
    Routine DoEnter(Vec2 target);
    Routine DoShoot(Vec2 target);
    Routine DoVolcano(Vec2 target);
    Routine DoSlide(Vec2 target);
    Routine DoRotateShoot(Vec2 target);
    Routine DoSpray(Vec2 target);
    Routine DoBubble();

    int GetIndex() const { return animationInfo->GetIndex(dataPoint); }
    float RowsBelow() const { return static_cast<float>(animationInfo->GameHeight - 1 - dataPoint.i); }
    /// Columns from the nearest centre column; negative on its left.
    float OffCenter() const;

    std::shared_ptr<const LetterAnimationInfo> animationInfo;
    PositionMode positionMode = PositionMode::AnchoredPosition3D;
    RunningRoutine running;
    std::vector<Tween> tweens;
    std::function<void()> onComplete;
    Vec2 targetPosition;
    /// As it was when the entrance began.
    Vec2 pivot;
    Point dataPoint;
    float delayTime = 0;
};

}  // namespace Quillmoor
