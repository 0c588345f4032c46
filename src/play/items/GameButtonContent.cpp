/*
 * Creates the three item buttons and routes their clicks to `ControlGame`. `GenerateUI` has to run
 * before the count setters and the jiggle, which use the buttons it stores.
 */
#include "play/items/GameButtonContent.h"

#include "config/GameConfig.h"
#include "play/ControlGame.h"
#include "play/bonus/ButtonBonus.h"
#include "save/DataManager.h"
#include "util/ExtensionMethods.h"

namespace Quillmoor {

void GameButtonContent::GenerateUI() {
    const GameConfig::Game& prices = GameConfig::Current().game;
    itemShuffle = AddItem(*rectShuffle, GameItemType::Shuffle, prices.ShufflePrice, OnClickShuffle);
    itemHint = AddItem(*rectHint, GameItemType::Hint, prices.HintPrice, OnClickHint);
    itemMagnifier = AddItem(*rectMagnifier, GameItemType::Magnifier, prices.MagnifierPrice, OnClickMagnifier);
}

ButtonGameItem& GameButtonContent::AddItem(Node& place, GameItemType type, int price, void (*onClick)()) {
    auto& item = preGameItem.Instantiate<ButtonGameItem>(place);
    item.node().name = fmt::format("Button{}", type);
    // `SetInteractable` turns on both stock and price, so it goes before `SetCount`, which leaves
    // one. The guide flag must be set before the button's `Start` reads it.
    item.SetItemType(type).SetInteractable(true).SetGuideEnable(true);
    return item.SetCount(DataManager::LoadItemCount(type), false).SetPrice(price).AddOnClick(onClick);
}

GameButtonContent& GameButtonContent::SetOffset(float offset) {
    // Added to the present position, so a negative offset undoes an earlier one.
    node().anchoredPosition.y += offset;
    return *this;
}

Node& GameButtonContent::GetButtonBonusTransform() const {
    return buttonBonus->node();
}

void GameButtonContent::RandomHintJiggle() {
    std::vector shown{itemMagnifier, itemHint, itemShuffle};
    // Items not yet enabled are inactive and would jiggle unseen. With none left nothing is
    // picked, as a random pick needs at least one.
    std::erase_if(shown, [](const auto& item) { return !item->node().IsActiveInHierarchy(); });
    if (!shown.empty()) ExtensionMethods::GetRandomItem(shown)->HintJiggle();
}

void GameButtonContent::OnClickVideo() {
    ControlGame::Instance->OnClickRewardVideo();
}

void GameButtonContent::OnClickMagnifier() {
    ControlGame::Instance->OnClickMagnifier();
}

void GameButtonContent::OnClickHint() {
    ControlGame::Instance->OnClickHint();
}

void GameButtonContent::OnClickShuffle() {
    ControlGame::Instance->OnClickShuffle();
}

}  // namespace Quillmoor
