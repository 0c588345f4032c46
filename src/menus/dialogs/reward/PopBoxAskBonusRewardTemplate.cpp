/*
 * Lays out the bonus dialog, with the coins above, the count and message below them and two
 * buttons side by side, and registers it under its prefab path.
 */
#include "menus/dialogs/DialogKit.h"
#include "menus/dialogs/reward/PopBoxAskBonusReward.h"

namespace Quillmoor {
namespace {

using namespace kit;

void BuildAskBonusReward(Node& root) {
    auto& dialog = MakeDialog<PopBoxAskBonusReward>(root, "Bonus", 940);
    Showpiece(root, "coin_pack1", 30, 240);
    dialog.count = Label(TextSlot(root, "Count", 290, 90), "TextCount", style::heading).FontSize(76).Fill();
    dialog.message = Label(TextSlot(root, "Message", 400, 180), "TextMessage", style::body).Fill().Wrap();
    dialog.collect = WideButton(ButtonSlot(root, "Collect", -buttonPairX), "ButtonCollect", Tone::Secondary)
                         .Fill()
                         .Caption("Collect")
                         .ClickSound();
    // Gets no caption here, unlike Collect, because the dialog's Start puts a ButtonRewardContent
    // inside it.
    dialog.triple =
        WideButton(ButtonSlot(root, "Triple", buttonPairX), "ButtonTriple", Tone::Primary).Fill().ClickSound();
}

const auto askBonusReward =
    Prefab::Register("Prefabs/CanvasContent/PopBox/Pre_PopBoxAskBonusReward", BuildAskBonusReward);

}  // namespace
}  // namespace Quillmoor
