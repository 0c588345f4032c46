/*
 * Wires the gameplay bus. Awake sets up the listeners in service, Start subscribes to the game,
 * input and button events, and each handler passes its event on to the listeners registered for
 * it. Update then steps the listeners and lets those that are done act.
 */
#include "play/events/UserActionListenManager.h"

#include "play/ControlGame.h"
#include "play/items/CanvasGameButton.h"
#include "shell/ControlInput.h"
#include "shell/ControlMain.h"

namespace Quillmoor {

template <class... Args>
void UserActionListenManager::Hear(Event<Args...>& source, void (UserActionListenManager::*handler)(Args...)) {
    source.Subscribe(*this, [this, handler](Args... payload) { (this->*handler)(payload...); });
}

void UserActionListenManager::Awake() {
    // Must come before the Init calls, since a listener's InitHandler reaches the bus through
    // Instance.
    Instance = this;
    userActionListenerList = {&itemHintJiggleListener};
    for (IUserActionListener* listener : userActionListenerList) listener->Init();
}

void UserActionListenManager::Start() {
    ControlMain& main = *ControlMain::Instance;
    Hear(main.OnGameStart, &UserActionListenManager::OnGameStart);
    Hear(main.OnGameStop, &UserActionListenManager::OnGameStop);
    Hear(main.OnGameWin, &UserActionListenManager::OnGameWin);

    ControlGame& level = *ControlGame::Instance;
    Hear(level.OnWordVaild, &UserActionListenManager::OnGameWordVaild);
    Hear(level.OnWordInvaild, &UserActionListenManager::OnGameWordInvaild);
    Hear(level.OnBonusFound, &UserActionListenManager::OnGameBonusFound);
    Hear(level.OnBonusExist, &UserActionListenManager::OnGameBonusExist);
    Hear(level.OnUseGameItem, &UserActionListenManager::OnUseGameItem);

    Hear(ControlInput::OnTouch(), &UserActionListenManager::OnUserTouch);
    Hear(ControlInput::OnClick(), &UserActionListenManager::OnUserClick);
    Hear(ControlInput::OnEscape(), &UserActionListenManager::OnUserPressEscape);
    Hear(CanvasGameButton::Instance->OnSkipLevelButtonShow, &UserActionListenManager::OnSkipLevelButtonShow);
}

void UserActionListenManager::OnUserTouch() {
    // The touch event has no payload, so the position is read at the moment of delivery.
    onUserTouch.Invoke(ControlInput::TouchPosition());
}

void UserActionListenManager::OnUserClick() {
    onUserClick.Invoke(ControlInput::TouchPosition());
}

void UserActionListenManager::Update() {
    for (IUserActionListener* listener : userActionListenerList) {
        if (listener->IsStart()) listener->Update();
        // Checked after Update, so a listener that finishes in this step acts in the same pass.
        // Invoke then restarts or stops it, which clears the done flag and keeps it from firing
        // again.
        if (listener->IsDone()) listener->Invoke();
    }
}

}  // namespace Quillmoor
