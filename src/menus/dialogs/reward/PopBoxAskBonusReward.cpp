/*
 * Shows the bonus reward and offers it as it is or tripled. Both buttons close the dialog first
 * and then pass the work on: Collect broadcasts to the game button's node, Triple asks for a video
 * under the BonusCollect source.
 */
#include "menus/dialogs/reward/PopBoxAskBonusReward.h"

#include "play/items/CanvasGameButton.h"
#include "shell/ControlMain.h"
#include "strategy/ContrastStrategy.h"
#include "ui/widgets/ButtonRewardContent.h"
#include "ui/widgets/Caption.h"

namespace Quillmoor {

void PopBoxAskBonusReward::Awake() {
    collect->onClick.Subscribe(*this, [this] {
        Close();
        CanvasGameButton::Instance->node().BroadcastMessage("PlayAnimationBonusBurst");
    });
    triple->onClick.Subscribe(*this, [this] {
        Close();
        ControlMain::Instance->ShowRewardVideo(RewardRequestSource::BonusCollect);
    });
}

void PopBoxAskBonusReward::Start() {
    // Read once, so the button, the message and the count agree.
    const int reward = ContrastStrategy::GetNowBonusReward();
    ButtonRewardContent::prefab.Instantiate<ButtonRewardContent>(triple->node())
        .SetRewardMode(ButtonRewardContent::RewardMode::Triple)
        .SetMaxWidth(254)
        .SetRewradCount(reward);
    ShowKey(*message, "Congratulations, you get {0} free coins!", {std::to_string(reward)});
    count->text = "× " + std::to_string(reward);
}

}  // namespace Quillmoor
