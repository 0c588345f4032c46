/*
 * Lists the languages and keeps a marker on the current one. ShowHandler makes the rows and places
 * the marker without animation; later changes arrive through OnLanguageChange, whether or not they
 * began with a tap here, and make the marker glide.
 */
#include "menus/dialogs/app/PopBoxLanguage.h"

#include "config/ControlConfig.h"
#include "engine/motion/Tween.h"
#include "menus/dialogs/app/LanguageButton.h"
#include "services/ControlLocalization.h"
#include "services/LocalizationManager.h"

namespace Quillmoor {
namespace {

constexpr float fadeTime = 0.25f;
constexpr float tickTime = 0.5f;

}  // namespace

void PopBoxLanguage::ShowHandler() {
    for (const LanguageInfo& info : ControlConfig::Instance->gameConfig.localization.languages) {
        auto& button = preButtonLanguage.Instantiate<LanguageButton>(*rectLanguages);
        // Rows are stored in list order but looked up by info.index later, so a language's index
        // must equal its place in the list. A missing flag makes at() throw.
        button.Init(info, *rectLanguagePlane, LanguageFlags.at(info.index));
        languageButtons.push_back(button);
    }
    Run(ShowCurrent(LocalizationManager::Instance().LanguageInfo().index));
}

void PopBoxLanguage::Start() {
    ControlLocalization::Instance->OnLanguageChange.Subscribe(*this, [this](const LanguageInfo& info) {
        // A second change may come during the move; the old routine must not go on fading the
        // tick.
        StopAllRoutines();
        Run(MoveMarker(info.index));
    });
}

void PopBoxLanguage::MakeCurrent(int index) {
    for (int i = 0; i < std::ssize(languageButtons); ++i) languageButtons[i]->SetCurrent(i == index);
}

Routine PopBoxLanguage::ShowCurrent(int index) {
    MakeCurrent(index);
    // The new rows get their final positions from the layout, so they are read only after this
    // frame.
    co_await EndOfFrame();
    const Node& button = languageButtons[index]->node();
    rectCurrent->SetAsLastSibling();
    rectCurrent->SetLocalPosition(button.LocalPosition());

    // Towards the middle, as far as the list's ends allow.
    const float travel = std::max(rectLanguages->Size().y - rectLanguagePlane->Size().y, 0.0f);
    float& scrolled = rectLanguages->anchoredPosition.y;
    // With 300 to travel and nothing scrolled, a row at -450 asks for 450 and gets 300. A list
    // shorter than its plane has a travel of 0, which keeps the clamp's bounds in order.
    scrolled = std::clamp(scrolled - rectLanguagePlane->WorldToLocal(button.WorldPosition()).y, 0.0f, travel);
}

Routine PopBoxLanguage::MoveMarker(int index) {
    MakeCurrent(index);
    KillTweens(*rectCurrent);
    KillTweens(*imageTick);
    // The way is a difference of local positions, added to the anchored one, since the two may
    // count from different origins.
    const Vec2 way = languageButtons[index]->node().LocalPosition() - rectCurrent->LocalPosition();
    MoveTo(*rectCurrent, rectCurrent->anchoredPosition + way, fadeTime);
    co_await FadeTo(*imageTick, 0, fadeTime);
    // Emptied while invisible, so that the tick can be drawn anew after fading in.
    imageTick->fillAmount = 0;
    co_await FadeTo(*imageTick, 1, fadeTime);
    FillTo(*imageTick, 1, tickTime);
}

}  // namespace Quillmoor
