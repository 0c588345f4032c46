#pragma once

#include "engine/scene/Prefab.h"
#include "save/DailyChallengeInfo.h"
#include "ui/GameCanvas.h"
#include "ui/effects/GoldOnTheWay.h"

namespace Quillmoor {

class CanvasCalendarContent;
struct MonthCollectInfo;

/// Why the calendar opens.
enum class CanlendarRequestSource { Main, ChallengeComplete, ChallengeStop };

/// The daily challenge's overlay: the month of `ControlMain`'s challenge, with its stars and rewards.
class CanvasCalendar : public Component {
public:
    static inline Ref<CanvasCalendar> Instance;
    static const Prefab prefab;
    static constexpr std::string_view preCalendarContentName = "Pre_CalendarContent";

    Ref<GameCanvas> gameCanvas;

    static void CheckMonthCollectInfo(const DailyChallengeInfo& dailyChallengeInfo);

    /// A win has put a new star into this record. The reward that it reaches is saved at once, and its coins fly
    /// when the star lands on the bar; they reach the counter at once if the app quits first.
    void OweReward(const MonthCollectInfo& month);
    /// Up to `count` of the owed coins, for the flight of one reward.
    GoldOnTheWay TakeReward(int count) { return owedCoins.Take(count); }
    void SetRewardPaid() { owedCoins.Land(); }

    /// For `ChallengeComplete` there is no way back until `PlayAnimationCollect` has run its course.
    void ShowCanvasCalendar(CanlendarRequestSource source);
    /// Counts the star that has just arrived.
    void PlayAnimationCollect();
    /// Where that star flies to, in the world.
    Vec2 GetProgressTextPosition() const;

    void Show();
    void HideComplete();
    void Escape();

protected:
    void Awake() override { Instance = this; }
    void Start() override { PreLoad(); }
    void OnApplicationQuit() override;

private:
    void PreLoad();
    void GenerateCalendarContent();

    Prefab preCalendarContent;
    Ref<CanvasCalendarContent> calendarContent;
    CanlendarRequestSource requestSource = CanlendarRequestSource::Main;
    GoldOnTheWay owedCoins;
};

}  // namespace Quillmoor
