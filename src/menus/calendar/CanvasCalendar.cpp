/*
 * Opens and closes the calendar's overlay, builds a new content for each opening and holds the
 * coins of a reward until they are paid. ShowCanvasCalendar notes the source and shows the
 * overlay; Show then builds the content from that source, the saved month and the day of the
 * current challenge. Coins put aside by OweReward wait here until the content's animation takes
 * them.
 */
#include "menus/calendar/CanvasCalendar.h"

#include "config/GameConfig.h"
#include "menus/calendar/CanvasCalendarContent.h"
#include "save/DataManager.h"
#include "shell/ControlCanvas.h"
#include "shell/ControlInput.h"
#include "shell/ControlMain.h"
#include "strategy/DailyChallengeStrategy.h"
#include "ui/chrome/CanvasButtonBack.h"
#include "ui/chrome/CanvasButtonShop.h"

namespace Quillmoor {

void CanvasCalendar::PreLoad() {
    preCalendarContent =
        FileManager::LoadResource<Prefab>(FileManager::Resource::canvasContentPrefabs, preCalendarContentName);
}

void CanvasCalendar::CheckMonthCollectInfo(const DailyChallengeInfo& dailyChallengeInfo) {
    DailyChallengeStrategy::CheckMonthCollectInfo(dailyChallengeInfo);
}

void CanvasCalendar::OweReward(const MonthCollectInfo& month) {
    for (const MonthCollectReward& reward : GameConfig::Current().game.dailyChallengeCollectReward) {
        // The month must already contain the new star, and one win must call this once: a second
        // call with the same record would owe the reward again. Rewards reached by the same star
        // add up.
        if (CanvasCalendarContent::IsJustReached(reward, month)) owedCoins += GoldOnTheWay::Send(reward.rewardCoin);
    }
}

void CanvasCalendar::OnApplicationQuit() {
    owedCoins.Land();
}

void CanvasCalendar::ShowCanvasCalendar(CanlendarRequestSource source) {
    // Set before the overlay is shown, because GenerateCalendarContent reads it.
    requestSource = source;
    ControlMain::Instance->HideAllCanvas();
    if (source == CanlendarRequestSource::ChallengeComplete) {
        ControlInput::SetEscapeEnable(false);
    } else {
        CanvasButtonBack::Instance->Display();
    }
    CanvasButtonShop::Instance->Display();
    ControlCanvas::Instance->ShowCanvas(*gameCanvas);
}

void CanvasCalendar::Show() {
    // A content that is still fading out was built for another opening.
    HideComplete();
    GenerateCalendarContent();
}

void CanvasCalendar::GenerateCalendarContent() {
    calendarContent = preCalendarContent.Instantiate<CanvasCalendarContent>(*gameCanvas->rectContent);
    calendarContent->Init(requestSource, DataManager::LoadMonthCollect(),
                          ControlMain::Instance->DailyChallengeInfo().time.Day());
}

void CanvasCalendar::HideComplete() {
    // The reference is cleared before the content is destroyed, so a repeated call, from Show or
    // from the overlay, finds nothing left to do.
    if (calendarContent) std::exchange(calendarContent, nullptr)->DestroySelf();
}

void CanvasCalendar::Escape() {
    ControlCanvas::Instance->HideCanvas();
    ControlMain::Instance->DisplayCanvasMain(false);
}

void CanvasCalendar::PlayAnimationCollect() {
    if (calendarContent) calendarContent->PlayAnimationCollect();
}

Vec2 CanvasCalendar::GetProgressTextPosition() const {
    return calendarContent ? calendarContent->textProgress->node().WorldPosition() : Vec2{};
}

}  // namespace Quillmoor
