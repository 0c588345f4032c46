/*
 * Fades and scales the groups of the home screen and adapts the Play and daily buttons to level,
 * language and availability. Showing and hiding both kill the running tweens first, so a quick
 * change of direction leaves no two of them competing. A group takes taps only after its fade-in
 * is complete, and loses them as soon as hiding begins.
 */
#include "menus/home/HomeGroups.h"

#include "services/LocalizationManager.h"
#include "services/TextLocalization.h"
#include "ui/Pop.h"

namespace Quillmoor {

void PopGroup::FadeIn() {
    KillTweens(*group);
    KillTweens(node());
    FadeTo(*group, 1, duration).OnComplete(*this, [this] { group->interactable = true; });
}

void PopGroup::Pop() {
    // Must come before PopIn, because it kills the node's tweens and would end the pop as well.
    FadeIn();
    PopIn(node(), duration, 1.2f);
}

void PopGroup::Show() {
    FadeIn();
    node().SetScale(1);
}

void PopGroup::Hide() {
    group->interactable = false;
    KillTweens(*group);
    KillTweens(node());
    FadeTo(*group, 0, duration);
    ScaleTo(node(), collapsedScale, duration);
}

void ButtonDaily::RefreshImage() {
    const bool labelled = LocalizationManager::Instance().Language() == SystemLanguage::English;
    text->SetActive(labelled);
    empty->SetActive(labelled);
    // Without its label the icon grows by half, from 70 by 74 to 105 by 111.
    imageElement->preferredWidth = labelled ? 70 : 105;
    imageElement->preferredHeight = labelled ? 74 : 111;
}

void StartAndDaily::SetLevel(int level) {
    // Levels count from 0 but are shown from 1, so level 0 reads as 1.
    buttonStartText->SetInsertStrings({std::to_string(level + 1)});
}

void StartAndDaily::SetButtonDailyEnable(bool flag) {
    for (Node* part : {&buttonDaily->node(), &*imageGrass1, &*imageGrass2}) part->SetActive(flag);
}

}  // namespace Quillmoor
