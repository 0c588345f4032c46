/*
 * Keeps a saved count of items used, paired with its level, for each mode and language. A use adds
 * one, a win or another level clears it, and `UpdateHandler` makes the offer once it exceeds 15.
 */
#include "play/events/skip/ManyPropsSkipLevelButtonListener.h"

#include "play/events/UserActionListenManager.h"

namespace Quillmoor {

void ManyPropsSkipLevelButtonListener::InitHandler() {
    SkipLevelButtonListenerBase::InitHandler();
    Listen(UserActionListenManager::Instance->onUseGameItem, &ManyPropsSkipLevelButtonListener::OnUserGameItem);
    propCountDatas.Load();
}

void ManyPropsSkipLevelButtonListener::StartHandler() {
    // A return to the same level goes on with its count; another level starts from {0, 0}.
    if (Saved().first != currentLevel) ClearPropsCount();
}

void ManyPropsSkipLevelButtonListener::UpdateHandler() {
    if (CheckProps()) Done();
}

void ManyPropsSkipLevelButtonListener::OnGameStart(GameMode, int level) {
    if (level < limitLevel) Stop();
}

void ManyPropsSkipLevelButtonListener::OnGameWin(GameMode, int) {
    ClearPropsCount();
    Stop();
}

void ManyPropsSkipLevelButtonListener::OnUserGameItem(GameItemType) {
    propCountDatas.Save(currentMode, currentLanguage, {currentLevel, Saved().second + 1});
}

}  // namespace Quillmoor
