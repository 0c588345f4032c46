/*
 * Wires a listener to the game's events and turns its success into a saved offer. `InitHandler`
 * subscribes to the start, stop and win of a game, while `ListenToInput` and `RestartOnWords` are
 * extras that a derived `InitHandler` calls after it.
 */
#include "play/events/skip/SkipLevelButtonListenerBase.h"

#include "analytics/FlurryAnalyticsManager.h"
#include "play/events/UserActionListenManager.h"
#include "play/items/CanvasGameButton.h"

namespace Quillmoor {

void SkipLevelButtonListenerBase::InitHandler() {
    UserActionListenManager& bus = *UserActionListenManager::Instance;
    // Start and win must get through to a stopped listener too: a count that is cleared by a win
    // would otherwise outlive it.
    Listen(bus.onGameStart, &SkipLevelButtonListenerBase::OnGameStart, alsoWhenStopped);
    Listen(bus.onGameStop, &SkipLevelButtonListenerBase::OnGameStop);
    Listen(bus.onGameWin, &SkipLevelButtonListenerBase::OnGameWin, alsoWhenStopped);
    Listen(bus.onSkipLevelButtonShow, &SkipLevelButtonListenerBase::OnSkipLevelButtonShow);
}

void SkipLevelButtonListenerBase::ListenToInput() {
    UserActionListenManager& bus = *UserActionListenManager::Instance;
    Listen(bus.onUserClick, &SkipLevelButtonListenerBase::OnUserClick);
    Listen(bus.onUserPressEscape, &SkipLevelButtonListenerBase::OnUserInput);
}

void SkipLevelButtonListenerBase::RestartOnWords() {
    UserActionListenManager& bus = *UserActionListenManager::Instance;
    Listen(bus.onGameWordVaild, &SkipLevelButtonListenerBase::OnWordVaild);
    Listen(bus.onGameBonusFound, &SkipLevelButtonListenerBase::OnWordVaild);
}

void SkipLevelButtonListenerBase::InvokeHandler() {
    // The offer carries its level, so that it lapses by itself once a later level is played.
    CanvasGameButton::Instance->SetSkipLevelButtonEnable(Data{ListenerEventType(), currentLevel});
    FlurryAnalyticsManager::LogSkipDialogShow(ListenerEventType());
}

}  // namespace Quillmoor
