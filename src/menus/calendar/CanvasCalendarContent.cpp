/*
 * Fills the calendar's page from its own copy of a month's record: the date, the day tiles, the
 * bar of stars with its rewards, and the button. After a win the record already has today's star,
 * so the bar is first built one star short. PlayAnimationCollect then moves it up, and
 * OnProgressComplete pays the reward out of the coins that CanvasCalendar holds and brings back
 * the button, the back button and Escape.
 */
#include "menus/calendar/CanvasCalendarContent.h"

#include "analytics/FlurryAnalyticsManager.h"
#include "base/Unicode.h"
#include "config/GameConfig.h"
#include "engine/motion/Tween.h"
#include "menus/calendar/DailyItem.h"
#include "save/DataManager.h"
#include "services/LocalizationManager.h"
#include "shell/ControlInput.h"
#include "shell/ControlMain.h"
#include "ui/chrome/CanvasButtonBack.h"
#include "ui/effects/CoinSpawner.h"
#include "ui/widgets/ButtonNormal.h"
#include "ui/widgets/GameTitle.h"
#include "ui/widgets/GroupItem.h"
#include "ui/widgets/ProgressBar.h"
#include "util/PlatformUtility.h"

namespace Quillmoor {
namespace {

using Source = CanlendarRequestSource;

// Brings the tile's 264 down to about 116, the width of a slot's well: 128 less 6 on each side.
constexpr float dayScale = 0.44f;
constexpr float roomForTips = 40;
constexpr float monthMargin = 20;
constexpr float pulseTime = 0.25f;

const std::vector<MonthCollectReward>& Rewards() {
    return GameConfig::Current().game.dailyChallengeCollectReward;
}

// A reward for the whole month asks for as many stars as the record has days, so 30 in June and 31
// in July.
int StarsFor(const MonthCollectReward& reward, const MonthCollectInfo& info) {
    return reward.collectStar == MonthCollectReward::wholeMonth ? static_cast<int>(info.infos.size())
                                                                : reward.collectStar;
}

}  // namespace

int CanvasCalendarContent::CalculateCollectedCount(const MonthCollectInfo& info) {
    return static_cast<int>(std::ranges::count_if(info.infos, &MonthCollectInfo::DayCollectInfo::starCollected));
}

float CanvasCalendarContent::CalculateProgress(int count, const MonthCollectInfo& info) {
    // In a month of 30 days one star gives 2/31 and thirty give 31/31, a full bar. Zero is a case
    // of its own because the formula would give 1/31 for it.
    return count == 0 ? 0 : (count + 1.0f) / (info.infos.size() + 1);
}

bool CanvasCalendarContent::IsJustReached(const MonthCollectReward& reward, const MonthCollectInfo& info) {
    // Equal, not at least: the reward matches at the one star that completes it and not again at
    // the next win.
    return StarsFor(reward, info) == CalculateCollectedCount(info);
}

// Building

void CanvasCalendarContent::Init(Source source, MonthCollectInfo info, int day) {
    requestSource = source;
    collectInfo = std::move(info);
    selectDay = currentDay = day;
    isStarAwaited = source == Source::ChallengeComplete;
    GenerateUI();
}

void CanvasCalendarContent::GenerateUI() {
    GameTitle::prefab.Instantiate<GameTitle>(*rectTitle).SetTitleKey("Daily");
    textDay->text = std::to_string(currentDay);
    textYear->text = std::to_string(collectInfo.year);
    textMonth->text = ToUpper(PlatformUtility::GetMonthName(collectInfo.month));
    GenerateButton();
    GenerateMonthText();
    GenerateCollectProgress();
    GenerateDailyItems();
}

void CanvasCalendarContent::GenerateButton() {
    const bool isFromHome = requestSource == Source::Main;
    buttonPlay = preButtonNormal.Instantiate<ButtonNormal>(groupButton->node());
    buttonPlay->SetTextKey(isFromHome ? "Home" : "Play").SetOnClick(*this, [this] { OnClickButtonPlay(); });
    imageTips->SetActive(isFromHome);
    // The tips show only when the calendar was opened from the main screen, so only then does the
    // button move down to make room.
    if (isFromHome) groupButton->node().anchoredPosition.y -= roomForTips;
    if (isStarAwaited) {
        groupButton->isPop = true;
        groupButton->Init();
    }
}

void CanvasCalendarContent::GenerateMonthText() {
    const float width = textMonth->PreferredWidth() + monthMargin;
    textMonth->node().SetSize(0, width);
    rectLine->SetSize(0, rectMonth->Size().x - width);
}

void CanvasCalendarContent::GenerateCollectProgress() {
    // With ten stars in the record and one of them awaited, the bar starts at nine. The marker for
    // ten is then still active below, and the coins can start from it.
    const int count = CalculateCollectedCount(collectInfo) - (isStarAwaited ? 1 : 0);
    progressBar = ProgressBar::prefab.Instantiate<ProgressBar>(*rectProgress);
    progressBar->SetProgress(CalculateProgress(count, collectInfo));
    SetTextProgress(count, Days());

    for (std::size_t i = 0; i < rectCollectRewards.size(); ++i) {
        Node& marker = *rectCollectRewards[i];
        marker.SetActive(i < Rewards().size() && count < StarsFor(Rewards()[i], collectInfo));
        if (!marker.IsActive()) continue;
        const auto [stars, coins] = Rewards()[i];
        marker.GetInChildren<Text>()->text = std::to_string(coins);
        if (stars == MonthCollectReward::wholeMonth) continue;
        // Uses the bar's own formula, so the bar's end meets the marker when the star count is
        // reached: 15 stars of 30 give 16/31 of 640, about 330.
        marker.anchoredPosition = {CalculateProgress(stars, collectInfo) * rectProgress->Size().x, 0};
    }
}

void CanvasCalendarContent::GenerateDailyItems() {
    // Leaves out the slots before the first of the month: if that is a Wednesday, three are
    // skipped and day 1 takes the fourth.
    const auto slots = rectDailyPlane->Children().subspan(DateTime(collectInfo.year, collectInfo.month, 1).DayOfWeek());
    for (int day = 1; day <= Days(); ++day) {
        auto& item = DailyItem::prefab.Instantiate<DailyItem>(*slots[day - 1]);
        item.SetDay(day).SetScale(dayScale).SetStar(collectInfo.infos[day - 1].starCollected, 0);
        item.SetCurrent(day == currentDay, 0);
        if (day == currentDay) item.SetState(DayState::Now).SetCurrentAnimation(true);
        if (day > currentDay) {
            item.SetState(DayState::Future);
        } else {
            item.SetOnClick(std::bind_front(&CanvasCalendarContent::OnClickButtonItem, this));
        }
        dailyItems.push_back(item);
    }
}

void CanvasCalendarContent::SetTextProgress(int collect, int days) {
    textProgress->text = fmt::format("{}/{}", collect, days);
}

// Collecting

void CanvasCalendarContent::PlayAnimationCollect() {
    // Clearing the flag lets this run once per opening; without an awaited star it does nothing.
    if (!std::exchange(isStarAwaited, false)) return;
    const int count = CalculateCollectedCount(collectInfo);
    SetTextProgress(count, Days());
    ScaleTo(textProgress->node(), 1.5f, pulseTime).SetLoops(2, Loop::Yoyo);
    // Set before the bar starts to move, so that its completion finds the handler.
    progressBar->SetOnProgressComplete(*this, [this] { OnProgressComplete(); });
    progressBar->ToProgress(CalculateProgress(count, collectInfo));
}

void CanvasCalendarContent::OnProgressComplete() {
    for (std::size_t i = 0; i < std::min(Rewards().size(), rectCollectRewards.size()); ++i) {
        if (!IsJustReached(Rewards()[i], collectInfo)) continue;
        // Goes by world position because the spawner and the marker's coin have different parents.
        rectCoinSpawner->SetWorldPosition(rectCollectRewards[i]->Find("ImageGold")->WorldPosition());
        BonusGold(Rewards()[i].rewardCoin);
    }
    // Lands whatever no flight has taken, such as a reward beyond the last marker. It must follow
    // the loop, or TakeReward would find nothing left for the flights.
    CanvasCalendar::Instance->SetRewardPaid();
    groupButton->Show();
    CanvasButtonBack::Instance->Display();
    ControlInput::SetEscapeEnable(true);
}

void CanvasCalendarContent::BonusGold(int count) {
    // The flight carries coins that OweReward has already put aside, at most `count` of them, and
    // so adds none of its own.
    CoinSpawner::At(rectCoinSpawner->WorldPosition()).SetGold(CanvasCalendar::Instance->TakeReward(count)).Play();
}

// Leading on

void CanvasCalendarContent::OnClickButtonPlay() {
    // Closes the calendar and shows the main canvas whatever the source. Opened from there, the
    // button does no more than this; the other two sources go on to start a game.
    CanvasCalendar::Instance->Escape();
    ControlMain& main = *ControlMain::Instance;
    // Not `currentDay`: if midnight has passed since the opening, that is a day of the past, perhaps of another month.
    if (requestSource == Source::ChallengeStop) main.StartDailyChallenge(main.DailyChallengeInfo().time.Day());
    if (requestSource == Source::ChallengeComplete) main.StartNormal();
}

void CanvasCalendarContent::UseGoldButtonContent(bool use, bool show) {
    isNeedPay = use;
    if (!show) return groupButton->Hide();
    groupButton->Show();
    // The price face is created at the first showing and afterwards just switched on or off.
    if (!buttonPlay->GetContent()) buttonPlay->SetContent(preButtonContent);
    buttonPlay->SetContentEnable(use);
}

void CanvasCalendarContent::StartDailyChallenge() {
    ControlMain::Instance->StartDailyChallenge(selectDay);
    if (!isNeedPay) return;
    ControlMain::Instance->Pay(replayPrice);
    // Loaded anew instead of saving `collectInfo`, which is a copy from the opening and would
    // overwrite what has been saved since.
    MonthCollectInfo month = DataManager::LoadMonthCollect();
    month.infos.at(selectDay - 1).Buy(LocalizationManager::Instance().Language());
    DataManager::SaveMonthCollect(month);
    FlurryAnalyticsManager::LogDailyChallengeAdd();
}

bool CanvasCalendarContent::IsStarCollected(int day) const {
    // The tiles were added in day order, so day 1 is at index 0. A day outside the month makes
    // `at` throw.
    return dailyItems.at(day - 1)->IsCollected();
}

}  // namespace Quillmoor
