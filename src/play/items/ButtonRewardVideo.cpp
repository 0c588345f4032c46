/*
 * Shows or hides the video offer and pays its coins. The ad callbacks and public requests just set
 * flags, which `Update` clears and acts on, so several requests before one `Update` end in a
 * single fade to the latest `flag`. Only `Start` sets the visibility directly, without a fade.
 */
#include "play/items/ButtonRewardVideo.h"

#include "ads/ControlAds.h"
#include "config/GameConfig.h"
#include "engine/motion/Tween.h"
#include "shell/ControlMain.h"
#include "ui/effects/CoinSpawner.h"

namespace Quillmoor {
namespace {

constexpr float fadeTime = 0.25f;

}  // namespace

void ButtonRewardVideo::Start() {
    CheckReward();
    ControlAds& ads = *ControlAds::Instance;
    ads.OnRewardSuccess.Subscribe(*this, [this] { OnRewardSuccess(); });
    ads.OnRewardComplete.Subscribe(
        *this, [this](RewardRequestSource source, bool isFinished) { OnRewardComplete(source, isFinished); });
}

void ButtonRewardVideo::Play() {
    // Added up, so that a second payment before the next `Update` doesn't replace the first.
    owed += GoldOnTheWay::Send(GameConfig::Current().ads.rewardVideoBonus);
    action = true;
}

void ButtonRewardVideo::CheckReward() {
    group->blocksRaycasts = flag = ControlAds::Instance->IsRewardLoaded();
    group->alpha = flag ? 1 : 0;
}

void ButtonRewardVideo::Disappear() {
    action = true;
    flag = false;
}

void ButtonRewardVideo::OnRewardComplete(RewardRequestSource source, bool isFinished) {
    if (source == RewardRequestSource::GameReward && isFinished) Play();
    action = isCheckDue = true;
}

void ButtonRewardVideo::Update() {
    if (!std::exchange(action, false)) return;
    if (owed) PlayAnimationGold();
    // With no video left, this overrides a `Display` noted before it.
    if (std::exchange(isCheckDue, false) && !ControlMain::Instance->IsRewardLoaded()) flag = false;
    flag ? Show() : Hide();
}

void ButtonRewardVideo::FadeInOrOut(bool shown) {
    // Touches are cut off at once, not after the fade, so a vanishing button can't be pressed.
    group->blocksRaycasts = shown;
    KillTweens(*group);
    FadeTo(*group, shown ? 1 : 0, fadeTime);
}

void ButtonRewardVideo::PlayAnimationGold() {
    CoinSpawner::At(node().WorldPosition()).SetGold(std::move(owed)).Play();
}

}  // namespace Quillmoor
