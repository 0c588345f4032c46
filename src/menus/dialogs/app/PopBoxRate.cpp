/*
 * Asks the player for a rating in one of two forms, chosen once in Init. The star form lets the
 * player pick a number of stars, and only a full five leads to the store. The other form shows
 * five fixed stars and pays a bonus. Both share the slots for message and buttons, and both leave
 * a file that marks the question as answered.
 */
#include "menus/dialogs/app/PopBoxRate.h"

#include "base/BuildSettings.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "save/FileManager.h"
#include "shell/ControlMain.h"
#include "ui/popup/PopBoxAnimation.h"
#include "ui/widgets/ButtonNormal.h"
#include "util/ExtensionMethods.h"
#include "util/PlatformUtility.h"

namespace Quillmoor {
namespace {

using Animation::PopBoxAnimation;

constexpr int allStars = 5;
constexpr int fiveStarFormFromLevel = 10;
constexpr int ratingReward = 200;
constexpr float starFadeTime = 0.25f;

// The four countries get the star form at any level. Elsewhere the unlock value of the current
// mode decides: 9 still gives the star form, 10 the one with the reward.
bool UsesStarForm() {
    using namespace PlatformUtility::Country;
    const std::string& country = PlatformUtility::CountryCode();
    const ControlMain& main = *ControlMain::Instance;
    return country == UNITED_STATES || country == CHINA || country == CANADA || country == UNITED_KINGDOM ||
           main.GetUnlock(main.GameModeInfo()) < fiveStarFormFromLevel;
}

}  // namespace

void PopBoxRate::Init(const std::any&) {
    const bool isNormalUI = UsesStarForm();
    isNormalUI ? BuildStarForm() : BuildFiveStarForm();
    // The entrances start last, because the five-star form still changes pivots and the kind of
    // entrance.
    rectRate->Get<PopBoxAnimation>()->Initialize();
    rectLater->Get<PopBoxAnimation>()->Initialize();
}

void PopBoxRate::BuildStarForm() {
    AddText(*rectMessage, "What do you think of Tallowby?");
    AddButton(*rectRate, ButtonNormal::prefab, "Rate Us", [this] { Rate(); });
}

void PopBoxRate::BuildFiveStarForm() {
    starCount = allStars;
    // Here the stars are a picture and not a choice, so they take no taps.
    rectStars->GetOrAdd<CanvasGroup>().interactable = false;
    for (const auto& star : imageStars) star->color = Color::White();
    rectStars->anchoredPosition.y = starsY;
    rectMessage->anchoredPosition.y = messageY;
    rectRate->anchoredPosition.x = rateX;
    rectLater->anchoredPosition.x = laterX;

    AddText(*rectMessage, "Give us a five-star");
    AddButton(*rectRate, ButtonNormal::prefab, "Rate Us", [this] { RateForReward(); });
    AddButton(*rectLater, ButtonNormal::secondaryPrefab, "Later", [this] { Close(); });
    ExtensionMethods::SetPivotSmart(*rectRate, Alignment::Right);
    ExtensionMethods::SetPivotSmart(*rectLater, Alignment::Left);
    rectRate->Get<PopBoxAnimation>()->SetRotateNormal();
}

void PopBoxRate::OnButtonStarClick(int index) {
    ControlMain::Instance->PlaySoundClick();
    // Index 2 means three stars: the first three fade in and the other two fade out. Killing the
    // old fades lets a quick change of mind win.
    starCount = index + 1;
    for (int i = 0; i < std::ssize(imageStars); ++i) {
        KillTweens(*imageStars[i]);
        FadeTo(*imageStars[i], i < starCount ? 1 : 0, starFadeTime);
    }
}

void PopBoxRate::Rate() {
    // Without a choice the dialog stays open and the stars shake as a hint. One to four stars are
    // only marked as answered.
    if (starCount == 0) return ShakeStars();
    Close();
    starCount == allStars ? OpenStore() : MarkAsAnswered();
}

void PopBoxRate::RateForReward() {
    // The 200 are paid for the tap itself, before the store opens.
    ControlMain::Instance->Bonus(ratingReward);
    Close();
    OpenStore();
}

void PopBoxRate::ShakeStars() {
    KillTweens(*rectStars);
    // The middle swing covers 20 units in twice the time of the outer ones, which cover 10, so the
    // pace stays even. The targets are fixed positions, so a shake that is started again midway
    // still ends at 0.
    const Tween left = MoveXTo(*rectStars, -10, 0.067f);
    left.Then(MoveXTo(*rectStars, 10, 0.133f)).Then(MoveXTo(*rectStars, 0, 0.067f));
}

void PopBoxRate::MarkAsAnswered() {
    FileManager::CreateFile(FileManager::Files::rate, SystemLanguage::English);
}

void PopBoxRate::OpenStore() {
    // Marked first, as opening the store may take the player out of the game.
    MarkAsAnswered();
    ControlMain::Instance->OpenUrl(PlatformUtility::GetStoreUrl(BuildSettings::packageName));
}

}  // namespace Quillmoor
