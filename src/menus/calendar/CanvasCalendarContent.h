#pragma once

#include "engine/ui/Text.h"
#include "menus/calendar/CanvasCalendar.h"
#include "save/MonthCollectInfo.h"

namespace Quillmoor {

class ButtonNormal;
class DailyItem;
class GroupItem;
class ProgressBar;
struct MonthCollectReward;

/// One month: its days, the bar of its stars with the rewards along it, and the button that leads on.
class CanvasCalendarContent : public Component {
public:
    Prefab preButtonNormal;
    /// The button's face for a replay that costs coins.
    Prefab preButtonContent;
    Ref<Node> rectTitle;
    /// The row of the month's name, and the rule that takes the rest of it.
    Ref<Node> rectMonth;
    Ref<Node> rectLine;
    /// Its children are the days' slots, seven to a row, Sunday first.
    Ref<Node> rectDailyPlane;
    Ref<Node> rectProgress;
    Ref<Node> rectCoinSpawner;
    Ref<GroupItem> groupButton;
    Ref<Text> textDay, textYear, textMonth, textProgress;
    Ref<Node> imageTips;
    /// In the order of the configured rewards; each has a text and the child "ImageGold".
    std::vector<Ref<Node>> rectCollectRewards;

    static constexpr int replayPrice = 20;

    static int CalculateCollectedCount(const MonthCollectInfo& info);
    /// The first star counts double, so that it shows on the bar.
    static float CalculateProgress(int count, const MonthCollectInfo& info);
    /// Whether the month has exactly the stars for that reward.
    static bool IsJustReached(const MonthCollectReward& reward, const MonthCollectInfo& info);

    void Init(CanlendarRequestSource source, MonthCollectInfo info, int day);
    /// Counts today's star, pays the reward that it reaches, and lets the player go on.
    void PlayAnimationCollect();
    void DestroySelf() { node().Destroy(); }

    // The paid replay of a past day, to which no control leads.
    void UseGoldButtonContent(bool use, bool show);
    void StartDailyChallenge();
    bool IsStarCollected(int day) const;

private:
    void GenerateUI();
    void GenerateButton();
    void GenerateMonthText();
    void GenerateCollectProgress();
    void GenerateDailyItems();
    void SetTextProgress(int collect, int days);
    int Days() const { return static_cast<int>(collectInfo.infos.size()); }
    void OnProgressComplete();
    void BonusGold(int count);
    void OnClickButtonPlay();
    /// Days cannot be chosen.
    void OnClickButtonItem(int /*day*/, float /*duration*/) {}

    CanlendarRequestSource requestSource = CanlendarRequestSource::Main;
    MonthCollectInfo collectInfo;
    int currentDay = 1;
    int selectDay = 1;
    bool isNeedPay = false;
    /// Today's star is in the record, but not yet on the bar.
    bool isStarAwaited = false;
    std::vector<Ref<DailyItem>> dailyItems;
    Ref<ProgressBar> progressBar;
    Ref<ButtonNormal> buttonPlay;
};

}  // namespace Quillmoor
