#include "play/events/UserActionListenManager.h"

#include "play/ControlGame.h"
#include "play/items/CanvasGameButton.h"
#include "shell/ControlInput.h"
#include "shell/ControlMain.h"

namespace Quillmoor {
namespace {

template <class... Args>
void Republish(const Tracked& bus, Event<Args...>& source, UserActionEvent<Args...>& event) {
    source.Subscribe(bus, [&event](Args... payload) { event.Invoke(payload...); });
}

}  // namespace

void UserActionListenManager::Awake() {
    Instance = this;
    userActionListenerList = {&itemHintJiggleListener};
    for (IUserActionListener* listener : userActionListenerList) listener->Init();
}

void UserActionListenManager::Start() {
    ControlMain& main = *ControlMain::Instance;
    Republish(*this, main.OnGameStart, onGameStart);
    Republish(*this, main.OnGameStop, onGameStop);
    Republish(*this, main.OnGameWin, onGameWin);

    ControlGame& level = *ControlGame::Instance;
    Republish(*this, level.OnWordVaild, onGameWordVaild);
    Republish(*this, level.OnWordInvaild, onGameWordInvaild);
    Republish(*this, level.OnBonusFound, onGameBonusFound);
    Republish(*this, level.OnBonusExist, onGameBonusExist);
    Republish(*this, level.OnUseGameItem, onUseGameItem);

    ControlInput::OnTouch().Subscribe(*this, [this] { onUserTouch.Invoke(ControlInput::TouchPosition()); });
    ControlInput::OnClick().Subscribe(*this, [this] { onUserClick.Invoke(ControlInput::TouchPosition()); });
    Republish(*this, ControlInput::OnEscape(), onUserPressEscape);
    Republish(*this, CanvasGameButton::Instance->OnSkipLevelButtonShow, onSkipLevelButtonShow);
}

void UserActionListenManager::Update() {
    for (IUserActionListener* listener : userActionListenerList) {
        if (listener->IsStart()) listener->Update();
        if (listener->IsDone()) listener->Invoke();
    }
}

}  // namespace Quillmoor
