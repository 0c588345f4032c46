/*
 * Builds the daily gift dialog in its opening state, along with the prefab for what lies in the
 * boxes. The prompt and the three box buttons are visible from the start, while the
 * congratulations, the count and the two buttons wait at alpha 0 for the dialog to fade them in.
 * The boxes themselves are made later by the dialog, inside the buttons placed here.
 */
#include "menus/dialogs/DialogKit.h"
#include "menus/dialogs/reward/PopBoxCheckin.h"
#include "menus/dialogs/reward/RewardCheckin.h"
#include "ui/widgets/GiftBox.h"

namespace Quillmoor {
namespace {

using namespace kit;

constexpr float giftsY = 83;

void AddPrize(Node& root, std::string_view sprite) {
    Art(root, "Image", sprite).Size(190);
}

void BuildReward(Node& root) {
    auto& reward = root.Add<RewardCheckin>();
    reward.imageLight = Art(root, "ImageLight", "rays").Size(340).Tint(style::gold.WithAlpha(0.7f));
    reward.rewardContent = Box(root, "Reward");
    reward.preItem = {Prefab("Magnifier", [](Node& item) { AddPrize(item, "item_magnifier"); }),
                      Prefab("Hint", [](Node& item) { AddPrize(item, "item_hint"); }),
                      Prefab("Shuffle", [](Node& item) { AddPrize(item, "item_shuffle"); })};
    reward.preGold = {"Gold", [](Node& gold) { AddPrize(gold, "coin_pack2"); }};
}

// Hides a node by alpha and closes it to taps, yet leaves it active. The dialog later raises the
// alpha, and for the two buttons it opens the taps as well.
CanvasGroup& Unseen(Node& node) {
    auto& group = node.Add<CanvasGroup>();
    group.alpha = 0;
    group.interactable = group.blocksRaycasts = false;
    return group;
}

void BuildCheckin(Node& root) {
    auto& dialog = MakeDialog<PopBoxCheckin>(root, "Daily Gift", 1000);
    // With these two off, the dialog's own code closes it only from Collect or after an earned
    // video.
    dialog.enableCloseButton = dialog.enableClickBackgrounEscape = false;
    dialog.preReward = {"RewardCheckin", BuildReward};
    dialog.preGiftBox = GiftBox::prefab;

    dialog.rectCongratulations = Unseen(TextSlot(root, "Congratulations", 0, 90)).node();
    // Gets a plain, visible group, because the dialog fades this prompt out once a box is picked.
    dialog.rectPick = Box(root, "Pick").Size(dialogWidth, 160).At(0, -220).Add<CanvasGroup>().node();
    for (int i = 0; i < 3; ++i) {
        const auto button =
            Tappable(Box(root, "ButtonGift" + std::to_string(i + 1)).Size(250).At((i - 1) * 262.0f, giftsY))
                .ClickSound();
        button->onClick.Subscribe(dialog, [&dialog, i] { dialog.OnClickButtonGift(i); });
        // Added in the order of i, as the tap handler's index is used for both this list and the
        // boxes made from it.
        dialog.buttonGifts.push_back(button);
    }

    const auto count = Row(root, "Count", 14).At(0, -170);
    dialog.groupRewardCount = Unseen(count);
    // Off until the count is shown, and then switched on only for coins.
    dialog.imageGold = Art(count, "ImageGold", "coin").Size(76).Inactive();
    dialog.textCount = Label(count, "TextCount", style::heading).FontSize(76);
    // Both slots start at the same default place; the dialog moves them apart when a video is
    // ready, and otherwise shows this one alone.
    dialog.rectCollect = Unseen(ButtonSlot(root, "ButtonCollect")).node();
    dialog.rectReward = Unseen(ButtonSlot(root, "ButtonReward")).node();

    auto& burst = Box(root, "Burst").At(0, giftsY).Add<ParticleSystem>();
    burst.settings = {.sprite = ArtSprite("sparkle"),
                      .duration = 0.1f,
                      .burst = 36,
                      .speed = {300, 800},
                      .size = {30, 64},
                      .spin = {-200, 200},
                      .drag = 2,
                      .colors = {style::gold, style::orange, style::blue, style::green}};
    // Played by the dialog when the picked box has finished growing.
    dialog.particleSystems.push_back(burst);
}

const auto checkin = Prefab::Register("Prefabs/CanvasContent/PopBox/Pre_PopBoxCheckin", BuildCheckin);

}  // namespace
}  // namespace Quillmoor
