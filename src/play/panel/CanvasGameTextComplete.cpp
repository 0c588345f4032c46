/*
 * Runs what follows a won level, as a chain of named, delayed steps. ShowNext records the level,
 * puts up the ad or the congratulations and starts the chain. ShowTextLevelComplete then decides
 * whether progress comes first or the next button at once, and Progress decides whether a prize
 * replaces that button. A level is left through PressButtonNext, which calls off pending steps and
 * moves the game on, while a claimed daily challenge leaves through LeaveChallenge to the
 * calendar. Two flags tie this together: awaitsChoice holds until the player has chosen a way out,
 * and holdsPrize marks a prize that quitting must still pay.
 */
#include "ads/ControlAds.h"
#include "config/ControlConfig.h"
#include "content/ControlPicture.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "menus/calendar/CanvasCalendar.h"
#include "menus/calendar/DailyItem.h"
#include "play/ControlGame.h"
#include "play/complete/ButtonNext.h"
#include "play/complete/ImageProgress.h"
#include "play/complete/WordCardArea.h"
#include "play/panel/BibleTextArea.h"
#include "play/panel/CanvasGameText.h"
#include "play/panel/CanvasImagesBottom.h"
#include "play/panel/PictureArea.h"
#include "save/DataManager.h"
#include "services/ControlSound.h"
#include "shell/ControlMain.h"
#include "ui/chrome/CanvasButtonShop.h"
#include "ui/effects/CoinSpawner.h"
#include "ui/effects/EffectLayers.h"
#include "ui/follow/FollowAlpha.h"
#include "ui/follow/FollowScale.h"
#include "ui/widgets/ButtonRewardContent.h"
#include "ui/widgets/Caption.h"
#include "ui/widgets/GiftBox.h"
#include "ui/widgets/GroupItem.h"

namespace Quillmoor {
namespace {

// The names are the handles by which CancelInvoke finds a waiting step. PressButtonNext goes
// through all seven, so a new step that must not fire after the player has left belongs in its
// list too.
constexpr std::string_view headingStep = "ShowTextLevelComplete";
constexpr std::string_view showProgressStep = "ShowProgress";
constexpr std::string_view nextStep = "ShowButtonNext";
constexpr std::string_view progressStep = "Progress";
constexpr std::string_view giftStep = "PlayGiftAnimation";
constexpr std::string_view giftNowStep = "PlayGiftAnimationNow";
constexpr std::string_view collectStep = "ShowButtonCollect";

constexpr float beat = 0.5f;
constexpr float fadeTime = 0.25f;
constexpr float giftOpeningTime = 2.5f;
constexpr float coinFlightTime = 1;
constexpr float enterNextDelay = 0.1f;
constexpr float giftLingerTime = 1;
constexpr int chapterLength = LanguageInfo::levelsPerChapter;

int GiftGold() {
    return ControlConfig::Instance->gameConfig.ads.rewardVideoBonus;
}

// Used both for the label on the reward button and for the payout, so the two cannot disagree.
// With a configured bonus of 25 it gives 35.
int NextBonusGold() {
    return GiftGold() + 10;
}

void GrantChallengeItems() {
    for (const auto item : {GameItemType::Hint, GameItemType::Magnifier, GameItemType::Shuffle}) {
        DataManager::AddItemCount(item, 1);
    }
}

// Changes only whether touches land, not how the node looks. GetButtonNextEnable reads the same
// flag back for the next button.
void SetTakesTouches(Node& node, bool flag) {
    node.Get<CanvasGroup>()->blocksRaycasts = flag;
}

void PopButtonIn(Node& button, Node& caption) {
    SetTakesTouches(button, true);
    button.Get<UIAlpha>()->Display();
    button.Get<UIScale>()->Display();
    caption.Get<TextAlpha>()->Display();
}

void PopButtonOut(Node& button, Node& caption) {
    SetTakesTouches(button, false);
    button.Get<UIAlpha>()->Disappear();
    button.Get<UIScale>()->Disappear();
    caption.Get<TextAlpha>()->Disappear();
}

void SetCardShown(Node& card, bool shown) {
    const float target = shown ? 1 : 0;
    card.Get<UIAlphaNew>()->SetTargetAlpha(target, false, false);
    card.Get<UIScaleNew>()->SetTargetScale({target, target});
}

}  // namespace

void CanvasGameText::Schedule(std::string_view name, float delay, void (CanvasGameText::*step)()) {
    Invoke(name, delay, [this, step] { (this->*step)(); });
}

// The level counts from zero, so index 4 is shown as 5. If a chapter had 20 levels and GetChapter
// gave 2, index 39 would set isReturn, because 40 >= 2 * 20.
void CanvasGameText::ShowNext(int level) {
    if (pictureArea) pictureArea->node().Get<GroupItem>()->Hide();
    if (bibleTextArea) bibleTextArea->node().Get<GroupItem>()->Hide();
    canvasGameTextButton->Get<CanvasAlpha>()->Display();
    // Both flags start afresh with each completed level. Whether there is a prize is settled
    // later, in ShowTextLevelComplete.
    awaitsChoice = true;
    holdsPrize = false;
    levelNow = level;
    isReturn = level + 1 >= ControlMain::GetChapter(Mode()) * chapterLength;

    const std::string number = std::to_string(level + 1);
    ShowKey(*textNext->Get<Text>(), "Level", {number});
    ShowKey(*textLevelComplete->Get<Text>(),
            Mode() == GameMode::DailyChallenge ? "Daily Challenge Complete" : "Level Complete", {number});
    if (isLevelUp) {
        // The bar starts at the old value so that Progress can move it on to level + 1, while the
        // text beside it already counts the level just won.
        imageProgress2->Get<ImageProgress>()->SetAmount(level);
        textProgress->Get<Text>()->text = fmt::format("{}/{}", level % chapterLength + 1, chapterLength);
    }
    Schedule(headingStep, beat, &CanvasGameText::ShowTextLevelComplete);

    if (ControlAds::Instance->IsNeedNative && ControlAds::Instance->IsNativeAdLoaded()) {
        CanvasImagesBottom::Instance->ShowNativeAd();
    } else {
        CanvasImagesBottom::Instance->ShowCongratsQuads();
    }
    ControlMain::Instance->CheckPushAd();
    CreateGiftBox();
}

// Made for each completed level, with or without a prize to follow. It waits at 0.55 of its size
// until PlayGiftBoxAnimation brings it to full scale, and HideNext arranges its removal.
void CanvasGameText::CreateGiftBox() {
    giftBox = preGiftBox.Instantiate<GiftBox>(*gameObjectGift);
    giftBox->SetScale(0.55f).SetType(1).SetParticle(true).SetContent(preRewardWin).ToIdle(1, 1, 1);
}

void CanvasGameText::ShowTextLevelComplete() {
    wordCardArea = preWordCardArea.Instantiate<WordCardArea>(*wordCardParent);
    wordCardArea->Init(levelWords, wordCardAreaHeight, MeanEnable());
    wordCardArea->Show();
    ShowPictureBoard();
    textLevelComplete->Get<TextAlpha>()->Display();

    ControlMain& control = *ControlMain::Instance;
    bool hasProgress = Mode() == GameMode::DailyChallenge || isLevelUp;
    // With every level complete, a flag of its own decides instead of isLevelUp, and is cleared at
    // once. A later win of the last level therefore goes straight to the next button. Clearing
    // comes before the gift is collected, and OnApplicationQuit pays it if the player quits in
    // between.
    if (Mode() != GameMode::DailyChallenge && isLevelUp && control.GetIsAllComplete(Mode())) {
        // The last level stays the frontier for ever, but its gift comes once.
        hasProgress = control.GetIsAllCompleteCollect(Mode());
        control.SetIsAllCompleteCollect(Mode(), false);
    }
    // A daily challenge that gets here carries a prize, a normal level only at the end of a
    // chapter: with 20 levels, index 19 gives 20 % 20 == 0, index 18 does not.
    holdsPrize = hasProgress && (Mode() == GameMode::DailyChallenge || (levelNow + 1) % chapterLength == 0);
    if (hasProgress) {
        Schedule(showProgressStep, beat, &CanvasGameText::ShowProgress);
    } else {
        Schedule(nextStep, beat, &CanvasGameText::ShowButtonNext);
    }
}

void CanvasGameText::ShowPictureBoard() {
    imagePictureBoard->node().Find("ImagePicture")->Get<Image>()->sprite =
        ControlPicture::Instance->GetSprite(textClue);
    FadeTo(*imagePictureBoard, 1, fadeTime);
}

void CanvasGameText::ShowProgress() {
    if (Mode() != GameMode::DailyChallenge) {
        imageProgress2->Get<UIAlphaNew>()->SetTargetAlpha(1, false, false);
        imageProgress2->Get<UIScale>()->Display();
        textProgress->Get<UIScale>()->Display();
        textProgress->Get<TextAlpha>()->Display();
    } else if (IsCurrentDay()) {
        // The reward card appears only for the day's own challenge, the same test that
        // OnClickButtonClaim and OnApplicationQuit use before granting the items.
        SetCardShown(*dailyChallengeReward, true);
    }
    // In this order: the first may call off the second.
    Schedule(progressStep, beat, &CanvasGameText::Progress);
    Schedule(nextStep, beat, &CanvasGameText::ShowButtonNext);
}

// Within a chapter this only moves the bar, and the next button scheduled by ShowProgress follows.
// At a chapter's end, or for a daily challenge, it cancels that button and schedules the
// collecting step instead.
void CanvasGameText::Progress() {
    const bool isDaily = Mode() == GameMode::DailyChallenge;
    if (!isDaily) {
        ControlSound::Instance->PlayLevelProgress();
        imageProgress2->Get<ImageProgress>()->SetTarget(levelNow + 1);
        if ((levelNow + 1) % chapterLength != 0) return;
        Schedule(giftStep, fadeTime, &CanvasGameText::PlayGiftAnimation);
    }
    CancelInvoke(nextStep);
    // A challenge has no gift box to wait for, so its claim button may come at once.
    Schedule(collectStep, isDaily ? 0 : giftOpeningTime, &CanvasGameText::ShowButtonCollect);
}

// Clears the bar and its text away first; the gift box has its turn one fade later.
void CanvasGameText::PlayGiftAnimation() {
    imageProgress2->Get<UIAlphaNew>()->Hide();
    textProgress->Get<TextAlpha>()->Disappear();
    Schedule(giftNowStep, fadeTime, &CanvasGameText::PlayGiftAnimationNow);
}

// Each stage starts the next from its completion callback: the box moves to x = 0 at its parent's
// height, grows to full size, then reveals the gift together with the particles.
void CanvasGameText::PlayGiftBoxAnimation() {
    constexpr float moveTime = 1;
    constexpr float rise = 200;
    giftBox->SetParticle(false)
        .ToMove({0, gameObjectGift->WorldPosition().y}, moveTime)
        .OnMoveComplete([this] { giftBox->DoScale(1, beat); })
        .OnScaleComplete([this] {
            giftBox->ToShowGift(rise, beat);
            PlayParticleGiftBox();
        });
}

void CanvasGameText::PlayParticleGiftBox() {
    particle1->Play();
    particle2->Play();
}

void CanvasGameText::ShowButtonNext() {
    auto& next = *buttonNext->Get<ButtonNext>();
    buttonNext->Get<UIAlpha>()->DisplayWithoutInteractable();
    next.Display();
    textNext->Get<TextAlpha>()->Display();
    SetTakesTouches(*buttonNext, true);

    const ControlMain& control = *ControlMain::Instance;
    // The video offer gives way to native ads. Without an offer the button's own tips are switched
    // on instead.
    const bool offersVideo = control.CheckAds() && !ControlAds::Instance->IsNeedNative && control.IsRewardLoaded();
    next.EnableTips = !offersVideo;
    PlaceBesideVideo(*buttonNext, offersVideo ? RewardMode::NextBonus : RewardMode::None);
}

// The next button stops taking touches, so a prize cannot be passed over by tapping it. A daily
// challenge gets the claim button and no video offer.
void CanvasGameText::ShowButtonCollect() {
    SetTakesTouches(*buttonNext, false);
    if (Mode() == GameMode::DailyChallenge) return PopButtonIn(*buttonClaim, *textClaim);
    PopButtonIn(*buttonCollect, *textCollect);
    const bool offersVideo = ControlMain::Instance->IsRewardLoaded();
    PlaceBesideVideo(*buttonCollect, offersVideo ? RewardMode::DoubleGift : RewardMode::None);
}

/// Without an offer the button has the middle to itself.
void CanvasGameText::PlaceBesideVideo(Node& button, RewardMode offer) {
    constexpr float sideX = -270;
    button.anchoredPosition.x = offer == RewardMode::None ? 0 : sideX;
    if (offer == RewardMode::None) return;
    // The button was disabled by the last tap on it or by CollectGift, so each new offer has to
    // enable it again.
    buttonReward->Get<Button>()->interactable = true;
    buttonReward->Get<UIAlphaNew>()->Show();
    buttonReward->Get<UIScale>()->Display();
    SetRewardMode(offer);
}

// The mode set here is read again when the video is requested and when it pays, so the face shown
// and the reward given stay in step.
void CanvasGameText::SetRewardMode(RewardMode mode) {
    rewardMode = mode;
    Node& doubleFace = *buttonReward->Find("GameObject1");
    Node& bonusFace = *buttonReward->Find("GameObject2");
    doubleFace.SetActive(mode == RewardMode::DoubleGift);
    bonusFace.SetActive(mode != RewardMode::DoubleGift);
    // The double face gets new content each time, so what an earlier offer left there has to go
    // first or the two would lie on top of each other.
    if (auto* previous = doubleFace.GetInChildren<ButtonRewardContent>()) previous->node().Destroy();
    if (mode == RewardMode::DoubleGift) {
        ButtonRewardContent::prefab.Instantiate<ButtonRewardContent>(doubleFace)
            .SetRewardMode(ButtonRewardContent::RewardMode::Double)
            .SetMaxWidth(402)
            .SetFontSize(80)
            .SetRewradCount(GiftGold());
    } else {
        bonusFace.Find("TextReward")->Get<Text>()->text = fmt::format("+{}", NextBonusGold());
    }
}

// Turns the label from the level just won to the one ahead: index 4 was shown as 5 and now reads
// 6. After a chapter's last level the wording is "Return".
void CanvasGameText::UpLevelButtonNext() {
    ControlSound::Instance->PlayLevelUp();
    buttonNext->Get<ButtonNext>()->PlayAnimation();
    ShowKey(*textNext->Get<Text>(), isReturn ? "Return" : "Level", {std::to_string(levelNow + 2)});
}

void CanvasGameText::PlayAnimationImage() {
    buttonNext->Get<ButtonNext>()->PlayAnimationImage();
}

void CanvasGameText::OnClickButtonReward() {
    // Stops a second request while the first video is still opening.
    buttonReward->Get<Button>()->interactable = false;
    ControlMain::Instance->ShowRewardVideo(rewardMode == RewardMode::DoubleGift ? RewardRequestSource::GameTextReward1
                                                                                : RewardRequestSource::GameTextReward2);
}

// Only notes that one of this screen's two videos was watched to the end. The payout is in the
// overload without arguments.
void CanvasGameText::OnRewardComplete(RewardRequestSource source, bool isFinished) {
    using enum RewardRequestSource;
    if (isFinished && (source == GameTextReward1 || source == GameTextReward2)) isFinishReward = true;
}

/// A video can be slow to open, so the player may have left by another button. It still pays, but leads nowhere.
void CanvasGameText::OnRewardComplete() {
    // With a gift of 25, the next bonus pays 35 and moves on if the player is still here. A
    // doubled gift pays 50 through CollectGift while the choice is open. Once the single gift has
    // been collected, only the other 25 is added.
    if (rewardMode != RewardMode::DoubleGift) {
        ControlMain::Instance->Bonus(NextBonusGold());
        if (awaitsChoice) PressButtonNext();
    } else if (awaitsChoice) {
        CollectGift(2);
    } else {
        ControlMain::Instance->Bonus(GiftGold());
    }
}

void CanvasGameText::CollectGift(int times) {
    // The exchange lets just one caller through, so a tap and a finished video cannot both
    // collect. It also keeps OnApplicationQuit from paying from here on.
    if (!std::exchange(awaitsChoice, false)) return;
    collectGold = times * GiftGold();
    SetTakesTouches(*buttonCollect, false);
    buttonReward->Get<Button>()->interactable = false;
    // A card's dictionary would stay open over whatever comes next.
    SetTakesTouches(wordCardArea->node(), false);
    PlayAnimationBonusWords();
    Schedule("PressButtonCollect", coinFlightTime, &CanvasGameText::PressButtonCollect);
}

void CanvasGameText::PlayAnimationBonusWords() {
    // The coins start at the gift inside the box, so the box must still exist when this runs.
    CoinSpawner::At(giftBox->Content()->WorldPosition()).SetGold(collectGold).Play();
}

void CanvasGameText::PressButtonCollect() {
    HideButtons();
    PressButtonNext();
}

// Tells whether the challenge played is the day's own. Another day's challenge still earns its
// star, but no items.
bool CanvasGameText::IsCurrentDay() const {
    const ControlMain& control = *ControlMain::Instance;
    return control.CurrentDailyChallengeDay() == control.DailyChallengeInfo().time.Day();
}

void CanvasGameText::OnClickButtonClaim() {
    // Cleared before the items are granted, so that quitting during the star animation does not
    // grant them again.
    awaitsChoice = false;
    PopButtonOut(*buttonClaim, *textClaim);
    if (IsCurrentDay()) {
        SetCardShown(*dailyChallengeReward, false);
        GrantChallengeItems();
    }
    SetTakesTouches(*canvasGameTextButton, false);
    // With a card's dictionary open, going back would close that instead of the level.
    SetTakesTouches(wordCardArea->node(), false);
    PlayAnimationStarCollect();
}

// Pays a prize that was earned but not yet chosen: the single gift, or the challenge items if it
// is the day's own challenge. An offered doubling does not count.
void CanvasGameText::OnApplicationQuit() {
    if (!awaitsChoice || !holdsPrize) return;
    if (Mode() != GameMode::DailyChallenge) {
        ControlMain::Instance->Bonus(GiftGold());
    } else if (IsCurrentDay()) {
        GrantChallengeItems();
    }
}

void CanvasGameText::PlayAnimationStarCollect() {
    // The star's parent is the effect layer and not this panel, because it has to fly on after
    // LeaveChallenge has taken the level's screen down.
    auto& day = DailyItem::prefab.Instantiate<DailyItem>(*EffectLayers::Instance->lower);
    day.node().SetWorldPosition(dailyChallengeReward->WorldPosition() - Vec2{0, 25});
    day.SetDay(ControlMain::Instance->CurrentDailyChallengeDay()).SetState(DayState::Now).SetCurrent(true, 0);
    day.PlayAnimationCollect([this, &day] {
        LeaveChallenge();
        Run(FlyStarToCalendar(day));
    });
}

// The day is passed by value so that the coroutine keeps its own Ref across the wait; a reference
// to the caller's temporary would dangle. The pause leaves the calendar half a second on screen
// before the star sets off.
Routine CanvasGameText::FlyStarToCalendar(Ref<DailyItem> day) {
    co_await Seconds(beat);
    day->PlayAnimationMoveToProgress(CanvasCalendar::Instance->GetProgressTextPosition(),
                                     [] { CanvasCalendar::Instance->PlayAnimationCollect(); });
}

// Unlike PressButtonNext this cancels no steps: in a challenge Progress has already called off the
// next button, and the step that brought the claim button was the last.
void CanvasGameText::LeaveChallenge() {
    ControlMain& control = *ControlMain::Instance;
    ControlGame::Instance->GameStop();
    control.StopParticle();
    HideNext();
    control.SetIsShowNext(false);
    // Not by way of the home screen, which after midnight would turn the calendar to a day without this star.
    CanvasCalendar::Instance->ShowCanvasCalendar(CanlendarRequestSource::ChallengeComplete);
    // The win switched the shop off, and only the way to a next level would switch it on again.
    CanvasButtonShop::Instance->SetInteractable(true);
}

bool CanvasGameText::GetButtonNextEnable() const {
    return buttonNext->Get<CanvasGroup>()->blocksRaycasts && buttonNext->Get<Button>()->interactable;
}

// The common way out for the next button, a collected gift and a finished bonus video. Steps may
// still be waiting, and without the loop they would bring buttons back onto a screen that is
// closing.
void CanvasGameText::PressButtonNext() {
    for (const auto step :
         {headingStep, showProgressStep, nextStep, progressStep, giftStep, giftNowStep, collectStep}) {
        CancelInvoke(step);
    }
    // From here a video that finishes late still pays, but no longer moves the game on.
    awaitsChoice = false;
    SetTakesTouches(*buttonNext, false);
    ControlGame::Instance->GameStop();
    HideButtons();
    HideNext();
    ControlMain::Instance->StopParticle();
    Schedule("EnterNext", enterNextDelay, &CanvasGameText::EnterNext);
}

void CanvasGameText::EnterNext() {
    ControlGame::Instance->GameNext();
}

void CanvasGameText::HideButtons() {
    PopButtonOut(*buttonCollect, *textCollect);
    buttonReward->Get<UIAlphaNew>()->Hide();
    buttonReward->Get<UIScale>()->Disappear();
}

// Hides everything without asking what was shown, since the ad, the bar and the congratulations
// depend on the level. Both ways out use it.
void CanvasGameText::HideNext() {
    FadeTo(*imagePictureBoard, 0, fadeTime);
    imageProgress2->Get<UIAlphaNew>()->Hide();
    imageProgress2->Get<UIScale>()->Disappear();
    buttonNext->Get<UIAlpha>()->DisappearWithoutInteractable();
    buttonNext->Get<ButtonNext>()->Disappear();
    for (const auto& text : {textNext, textLevelComplete, textProgress}) text->Get<TextAlpha>()->Disappear();
    textProgress->Get<UIScale>()->Disappear();
    CanvasImagesBottom::Instance->HideCongratsQuads();
    CanvasImagesBottom::Instance->HideNativeAd();
    // The box outlasts the quarter-second fade of the rest. PressButtonNext leaves this step out
    // of its list, so the removal still happens.
    Schedule("DestroyGiftBox", giftLingerTime, &CanvasGameText::DestroyGiftBox);
}

void CanvasGameText::DestroyGiftBox() {
    if (giftBox) giftBox->node().Destroy();
}

}  // namespace Quillmoor
