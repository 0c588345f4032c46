#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Quillmoor {

enum class DayState { Past, Now, Future };

/// One day of the calendar. The level-complete screen shows a large one, whose star then flies into the calendar.
class DailyItem : public Component {
public:
    static const Prefab prefab;

    Ref<Image> imageBoard;
    /// Marks the current day.
    Ref<Image> imageBorder;
    /// The empty star, and the one that fills it.
    Ref<Image> imageStarBottom;
    Ref<Image> imageStar;
    Ref<Text> textDay;
    Color colorFuture;

    DailyItem& SetDay(int dayOfMonth);
    DailyItem& SetScale(float scale);
    DailyItem& SetStar(bool collect, float duration);
    DailyItem& SetState(DayState state);
    DailyItem& SetCurrent(bool current, float duration);
    DailyItem& SetCurrentAnimation(bool play);
    /// The action gets the day, and how long a change of day should take.
    DailyItem& SetOnClick(std::function<void(int, float)> action);
    bool IsCollected() const { return isCollected; }

    /// Pops up and earns its star.
    void PlayAnimationCollect(std::function<void()> onComplete);
    /// After that: the star flies to a world position, and the day goes away.
    void PlayAnimationMoveToProgress(Vec2 position, std::function<void()> onComplete);
    void DestroySelf() { node().Destroy(); }

protected:
    void Awake() override { button = node().Get<Button>(); }

private:
    Routine Collect(std::function<void()> onComplete);
    Routine GenerateStar();
    Routine PlayParticle(Ref<Image> star);
    Routine MoveToProgress(Vec2 target, std::function<void()> onComplete);

    Ref<Button> button;
    Ref<Image> imageStarAnimation;
    int day = 0;
    bool isCollected = false;
};

}  // namespace Quillmoor
