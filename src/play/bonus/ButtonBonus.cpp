/*
 * Runs the bonus button: the meter and its count, the fades, and three animations that share one
 * routine slot. A change of the count updates the meter and also tries a burst, which goes ahead
 * only when the meter is full. The burst's gold waits in goldCount until SpawnerGold lets it fly
 * at the height of the swell, or PayOwed lands it when the burst is cut or the app pauses. An
 * animation starts through Begin, which disables the button, and has to finish through
 * OnAnimationComplete, or the button stays disabled and later pulses are refused.
 */
#include "play/bonus/ButtonBonus.h"

#include "ads/ControlAds.h"
#include "play/ControlGame.h"
#include "play/tutorial/CanvasGuide.h"
#include "save/SavedTogether.h"
#include "shell/ControlMain.h"
#include "strategy/ContrastStrategy.h"
#include "strategy/GuideStrategy.h"
#include "ui/effects/CoinSpawner.h"
#include "ui/popup/CanvasPopBox.h"
#include "ui/widgets/LightSweep.h"

namespace Quillmoor {
namespace {

constexpr float fadeTime = 0.25f;
constexpr float swollen = 1.2f;
constexpr float swellTime = 1.0f / 3;
constexpr float shrinkTime = 1.0f / 6;
constexpr float rattleTime = 1;
constexpr int rattleMoves = 12;
constexpr float rattleReach = 10;
constexpr int videoFactor = 3;

}  // namespace

int ButtonBonus::Limit() {
    return ContrastStrategy::GetNowBonusWordNeed();
}

void ButtonBonus::Start() {
    InitBonusCount();
    ControlGame& game = *ControlGame::Instance;
    game.OnBonusFound.Subscribe(*this, [this](const std::string&) { BonusFoundHandler(); });
    game.OnBonusCountChange.Subscribe(*this,
                                      [this](int current, int total) { BonusCountChangeHandler(current, total); });
    ControlAds::Instance->OnRewardComplete.Subscribe(
        *this, [this](RewardRequestSource source, bool finished) { RewardVideoCompleteHandler(source, finished); });
    CheckShowEnable();
}

void ButtonBonus::Update() {
    // The video handler only raises the flag; the burst itself starts with the next Update.
    if (isTriple) PlayAnimationBonusBurst();
}

void ButtonBonus::OnMessage(std::string_view name) {
    if (name == "PlayAnimationBonusBurst") PlayAnimationBonusBurst();
    if (name == "PlayAnimationBonusExist") PlayAnimationBonusExist();
}

void ButtonBonus::OnClick() {
    ControlMain::Instance->PlaySoundClick();
    // A meter short of the limit opens the list. A full one asks about the video if one is loaded,
    // and otherwise bursts at once.
    if (!CheckBonusFull()) {
        ControlGame::Instance->ShowCanvasBonus();
    } else if (ControlMain::Instance->IsRewardLoaded()) {
        CanvasPopBox::Instance->ShowPopBox(PopBoxEnum::AskBonusReward);
    } else {
        PlayAnimationBonusBurst();
    }
    CanvasGuide::Instance->QuitGuide();
}

// The meter

void ButtonBonus::InitBonusCount() {
    SetBonusWords(ControlGame::Instance->GetBonusCountCurrent(), ControlGame::Instance->GetBonusCountTotal(), false);
}

void ButtonBonus::SetBonusWords(int countCurrent, int countTotal, bool isPlay) {
    totalCount = countTotal;
    // The ring follows the total while the number shows this level's count, so the two can differ.
    // A total of 12 with a limit of 10 fills the ring to 1.
    const float fill = Clamp01(static_cast<float>(countTotal) / static_cast<float>(Limit()));
    const auto showCount = [this, countCurrent] { count->text = std::to_string(countCurrent); };
    KillTweens(*progress);
    if (isPlay) {
        FillTo(*progress, fill, fadeTime).OnComplete(*this, showCount);
    } else {
        progress->fillAmount = fill;
        showCount();
    }
}

void ButtonBonus::BonusCountChangeHandler(int countCurrent, int countTotal) {
    SetBonusWords(countCurrent, countTotal, true);
    PlayAnimationBonusBurst();
}

void ButtonBonus::RewardVideoCompleteHandler(RewardRequestSource source, bool finished) {
    if (source == RewardRequestSource::BonusCollect && finished) isTriple = true;
}

// Showing

void ButtonBonus::CheckShowEnable() {
    node().SetActive(ControlGame::Instance->IsNew);
    CheckBonusGuide(false);
}

void ButtonBonus::CheckBonusGuide(bool isFoundHandler) {
    const GameMode mode = ControlMain::Instance->GameModeInfo();
    GuideStrategy::CheckGuideBonus(mode, ControlGame::Instance->IsNew, isFoundHandler, [this](GuideType type) {
        if (type != GuideType::BonusButton) return;
        // CheckShowEnable may have switched the node off, and the guide needs it visible whatever
        // IsNew says.
        node().SetActive(true);
        group->alpha = 0;
        Show();
        CanvasGuide::Instance->AddGuide(type, {node()});
    });
}

void ButtonBonus::Show() {
    // No taps until the fade is complete. Hide switches them off as well and leaves them off.
    group->interactable = false;
    KillTweens(*group);
    FadeTo(*group, 1, fadeTime).OnComplete(*this, [this] { group->interactable = true; });
}

void ButtonBonus::Hide() {
    group->interactable = false;
    KillTweens(*group);
    FadeTo(*group, 0, fadeTime);
}

// Animations

void ButtonBonus::Begin(AnimationStyle style, Routine animation) {
    animationCurrent = style;
    button->interactable = false;
    sequence = Run(std::move(animation));
}

void ButtonBonus::OnAnimationComplete() {
    animationCurrent = AnimationStyle::None;
    button->interactable = true;
}

void ButtonBonus::PlayAnimationNone() {
    if (animationCurrent == AnimationStyle::None) return;
    sequence.Stop();
    // Coins of a cut burst are landed here, before the next burst can overwrite goldCount.
    PayOwed();
    KillTweens(node());
    KillTweens(*imageLight);
    KillTweens(*imageBonus);
    node().anchoredPosition = {};
    node().SetScale(1);
    imageLight->color = imageBonus->color = Color::Clear();
    OnAnimationComplete();
}

void ButtonBonus::PlayAnimationBonusBurst() {
    // The flag is used up even if no burst follows, so Update asks once per video and a later
    // burst pays the single amount.
    const int factor = std::exchange(isTriple, false) ? videoFactor : 1;
    if (!CheckBonusFull() || !IsLive()) return;
    PlayAnimationNone();
    // The coins and the emptied meter: a kill between the two would lose or double the coins.
    const SavedTogether together;
    // A bonus of 10 gold gives 10, or 30 after a video. The amount is read before BonusCollect
    // empties the meter.
    goldCount = GoldOnTheWay::Send(ControlGame::Instance->GetBonusGold() * factor);
    Begin(AnimationStyle::BonustBurst, Burst());
    ControlGame::Instance->BonusCollect();
}

Routine ButtonBonus::Burst() {
    constexpr float moveTime = rattleTime / rattleMoves;
    // Twelve moves of 1/12 second last as long as the swell: -10, 10, -10 and so on, with the
    // twelfth going to 0 so that the button ends in place.
    Tween rattle = MoveXTo(node(), -rattleReach, moveTime);
    for (int move = 2; move <= rattleMoves; ++move) {
        const float x = move == rattleMoves ? 0 : move % 2 == 0 ? rattleReach : -rattleReach;
        rattle = rattle.Then(MoveXTo(node(), x, moveTime));
    }
    // Not awaited, as it runs beside the swell; the awaited ScaleTo alone sets the pace.
    FadeTo(*imageBonus, 1, rattleTime);
    co_await ScaleTo(node(), swollen, rattleTime);
    SpawnerGold();
    FadeTo(*imageBonus, 0, shrinkTime);
    co_await ScaleTo(node(), 1, shrinkTime);
    OnAnimationComplete();
}

void ButtonBonus::SpawnerGold() {
    particle->Play();
    // Nothing flies if a pause during the swell has landed the coins already.
    if (goldCount) CoinSpawner::At(node().WorldPosition()).SetGold(std::move(goldCount)).Play();
}

void ButtonBonus::PayOwed() {
    goldCount.Land();
}

void ButtonBonus::PlayAnimationBonusExist() {
    // Gives way to whatever is running, whereas a burst cuts in.
    if (animationCurrent == AnimationStyle::None)
        Begin(AnimationStyle::BonusExist, PulseTwice(AnimationStyle::BonusExist));
}

void ButtonBonus::PlayAnimationBonusFull() {
    if (animationCurrent == AnimationStyle::None)
        Begin(AnimationStyle::BonusFull, PulseTwice(AnimationStyle::BonusFull));
}

Routine ButtonBonus::PulseTwice(AnimationStyle style) {
    const bool glows = style == AnimationStyle::BonusExist;
    // Each pulse takes 1/3 + 1/6 = 0.5 seconds, so the pair takes 1.
    for (int pulse = 0; pulse < 2; ++pulse) {
        if (glows) FadeTo(*imageLight, 1, swellTime);
        co_await ScaleTo(node(), swollen, swellTime);
        if (glows) {
            FadeTo(*imageLight, 0, shrinkTime);
        } else {
            lightSweep->Play();
        }
        co_await ScaleTo(node(), 1, shrinkTime);
    }
    OnAnimationComplete();
}

}  // namespace Quillmoor
