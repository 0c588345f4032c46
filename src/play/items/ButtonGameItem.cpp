/*
 * Drives one item button: its picture, its stock or price, and its part in the tutorial. The
 * setters return the button so that they can be chained, and the item type and guide flag must be
 * set before `Start` uses them. With the guide flag on, the button shows only if its item is saved
 * as enabled, or when `GuideStrategy` asks for its guide in a new game. The end of that guide
 * saves the item as enabled, so a later `Start` shows it at once.
 */
#include "play/items/ButtonGameItem.h"

#include "engine/motion/Tween.h"
#include "play/ControlGame.h"
#include "play/tutorial/CanvasGuide.h"
#include "save/DataManager.h"
#include "shell/ControlMain.h"
#include "strategy/GuideStrategy.h"

namespace Quillmoor {
namespace {

constexpr float changeTime = 0.25f;
/// The icon makes room for the price.
constexpr float iconLift = 15;
constexpr int largestCount = 99;
constexpr float jiggleReach = 20;
constexpr float jiggleTime = 0.05f;

}  // namespace

void ButtonGameItem::Awake() {
    // Ahead of the item's own action, which may open the shop.
    button->onClick.Subscribe(*this, [this] { QuitGudide(); });
}

void ButtonGameItem::Start() {
    CanvasGuide::Instance->OnQuitGuide.Subscribe(*this, [this](GuideType type) { QuitGuideHandler(type); });
    if (guideEnable) CheckShowEnable();
}

ButtonGameItem& ButtonGameItem::SetItemType(GameItemType type) {
    buttonType = type;
    imageItem->sprite = type == GameItemType::Magnifier ? spriteMagnifier
                        : type == GameItemType::Hint    ? spriteHint
                                                        : spriteShuffle;
    return *this;
}

ButtonGameItem& ButtonGameItem::SetGuideEnable(bool enable) {
    guideEnable = enable;
    return *this;
}

ButtonGameItem& ButtonGameItem::SetInteractable(bool interactable) {
    button->interactable = interactable;
    // When interactable, this shows stock and price together, so `SetCount` has to come after it
    // to leave just one of them.
    groupCount->alpha = groupPrice->alpha = interactable ? 1 : 0;
    return *this;
}

ButtonGameItem& ButtonGameItem::SetBlocksRaycasts(bool blocks) {
    group->blocksRaycasts = blocks;
    return *this;
}

ButtonGameItem& ButtonGameItem::SetPrice(int price) {
    textPrice->text = std::to_string(price);
    return *this;
}

// With 0 the text is empty and the price shows under an icon raised by 15; 99 shows as "99", 100
// as "99+".
ButtonGameItem& ButtonGameItem::SetCount(int count, bool anim) {
    const bool owned = count != 0;
    textCount->text = !owned ? "" : count > largestCount ? "99+" : std::to_string(count);
    const Vec2 iconPosition{0, owned ? 0 : iconLift};
    const float countAlpha = owned ? 1 : 0;
    if (anim) {
        MoveTo(imageItem->node(), iconPosition, changeTime);
        FadeTo(*groupCount, countAlpha, changeTime);
        FadeTo(*groupPrice, 1 - countAlpha, changeTime);
    } else {
        imageItem->node().anchoredPosition = iconPosition;
        groupCount->alpha = countAlpha;
        groupPrice->alpha = 1 - countAlpha;
    }
    return *this;
}

ButtonGameItem& ButtonGameItem::AddOnClick(std::function<void()> action) {
    button->onClick.Subscribe(*this, std::move(action));
    return *this;
}

void ButtonGameItem::HintJiggle() {
    // A jiggle still under way is dropped first, so that two never pull at the node together. The
    // middle stretch is twice as long and gets twice the time, which keeps the speed even; the
    // last ends at zero, where the node rests.
    KillTweens(*rect);
    const Tween left = MoveTo(*rect, {-jiggleReach, 0}, jiggleTime);
    left.Then(MoveTo(*rect, {jiggleReach, 0}, 2 * jiggleTime)).Then(MoveTo(*rect, {}, jiggleTime));
}

void ButtonGameItem::CheckShowEnable() {
    node().SetActive(DataManager::LoadGameItemEnable(buttonType));
    if (!ControlGame::Instance->IsNew) return;
    CheckGuide();
    if (DataManager::LoadGameItemEnable(buttonType)) node().SetActive(true);
}

void ButtonGameItem::CheckGuide() {
    const GameMode mode = ControlMain::Instance->GameModeInfo();
    GuideStrategy::CheckGuideGameItem(mode, ControlMain::Instance->GetLevel(mode),
                                      [this](GuideType type) { Guide(type); });
}

GuideType ButtonGameItem::GetGuideType() const {
    // Indexed by the value of `GameItemType`, so the entries must stand in the order of that enum.
    constexpr GuideType guides[] = {GuideType::GameItemMagnifier, GuideType::GameItemHint, GuideType::GameItemShuffle};
    return guides[static_cast<int>(buttonType)];
}

void ButtonGameItem::Guide(GuideType type) {
    // `GameItemFromShop` gets past this for any item, the other types only for their own button.
    if (type != GuideType::GameItemFromShop && type != GetGuideType()) return;
    if (DataManager::LoadGameItemEnable(buttonType)) return;
    node().SetActive(true);
    SetBlocksRaycasts(true);
    Run(QueueGuide());
}

Routine ButtonGameItem::QueueGuide() {
    // Its place in the row is known once its neighbours have shown or hidden themselves too.
    co_await EndOfFrame();
    // Queued under the button's own type even after `GameItemFromShop`, since `QuitGuideHandler`
    // enables the item only for that type.
    CanvasGuide::Instance->AddGuide(GetGuideType(), {node()});
}

void ButtonGameItem::QuitGudide() {
    if (CanvasGuide::Instance->IsGuiding()) CanvasGuide::Instance->QuitGuide();
}

void ButtonGameItem::QuitGuideHandler(GuideType type) {
    if (type == GetGuideType()) DataManager::SaveGameItemEnable(buttonType, true);
}

}  // namespace Quillmoor
