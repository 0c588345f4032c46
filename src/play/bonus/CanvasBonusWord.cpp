/*
 * Fills, opens and closes the panel of bonus words. Words are added with AddTextBonusWords before
 * Show, which decides from the list whether the hint for an empty one appears. Hide starts the
 * fades and clears the list only after a delay, and a word added in the meantime cancels that
 * clearing. The panel's own bar and the copied button's ring both draw on targetAmount.
 */
#include "play/bonus/CanvasBonusWord.h"

#include <fmt/format.h>

#include "ads/ControlAds.h"
#include "play/ControlGame.h"
#include "play/items/CanvasGameButton.h"
#include "services/ControlSound.h"
#include "shell/ControlMain.h"
#include "ui/Pop.h"
#include "ui/follow/FollowAlpha.h"
#include "ui/follow/FollowScale.h"

namespace Quillmoor {
namespace {

constexpr std::string_view clearStep = "ClearTextBonusWords";
/// The list stays while the panel fades.
constexpr float clearDelay = 0.2f;

}  // namespace

void CanvasBonusWord::Start() {
    ControlAds::Instance->OnBannerVisibility.Subscribe(*this, [this](float banner) { OnBannerVisibility(banner); });
    ControlAds::Instance->OnBannerInvisibility.Subscribe(*this, [this](float banner) { OnBannerInvisibility(banner); });
}

void CanvasBonusWord::Show() {
    // Without a real button to stand on, the copy stays where it is.
    if (const Node* real = CanvasGameButton::Instance->GetButtonBonusTransform())
        buttonBounsWord2->node().SetWorldPosition(real->WorldPosition());
    buttonBounsWord2->textCount->text = std::to_string(ControlGame::Instance->GetBonusCountCurrent());
    // At once, as the copy takes the place of a button that is already filled.
    buttonBounsWord2->SetAmount(targetAmount);
    textEmpty->SetActive(buttons.empty());

    ControlMain::Instance->SetIsShowBonusWord(true);
    ControlSound::Instance->PlayPageEnter();
    node().Get<CanvasAlpha>()->Display();
    imageBonusBox->node().SetScale(collapsedScale);
    imageBonusBox->Display();
}

void CanvasBonusWord::Hide() {
    ControlMain::Instance->SetIsShowBonusWord(false);
    ControlSound::Instance->PlayPageEscape();
    ControlGame::Instance->SetIsShowBonus(false);
    node().Get<CanvasAlpha>()->Disappear();
    imageBonusBox->Disappear();
    Invoke(clearStep, clearDelay, [this] { ClearTextBonusWords(); });
}

void CanvasBonusWord::CanvansClose() {
    ControlSound::Instance->PlayClick();
    Hide();
}

void CanvasBonusWord::AddTextBonusWords(const std::string& word) {
    // The clearing that Hide has scheduled would take this new word away too.
    CancelInvoke(clearStep);
    auto& entry = textWordButton.Instantiate<ButtonTextWord>(*textBonusWords);
    entry.SetWord(word);
    buttons.emplace_back(entry.node());
}

void CanvasBonusWord::ClearTextBonusWords() {
    // The member is emptied before the first entry goes, so a Show right after finds no words.
    for (const auto& entry : std::exchange(buttons, {})) {
        // Out of the layout now, though it lives until the end of the frame.
        entry->SetActive(false);
        entry->Destroy();
    }
}

void CanvasBonusWord::SetTextProgress(int count, int need) {
    // The bar glides to its share and stops at full, while the text changes at once and can pass
    // the need, as in 25/20.
    SetTarget(count, need);
    textProgress->text = fmt::format("{}/{}", count, need);
}

void CanvasBonusWord::OnBannerVisibility(float bannerHeight) {
    imageBonusBox->node().anchoredPosition.y += bannerHeight;
    buttonBounsWord2->node().anchoredPosition.y += bannerHeight;
}

}  // namespace Quillmoor
