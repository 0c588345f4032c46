/*
 * Counts failed words and, at the limit, sets off the button's hint jiggle. The bus supplies the
 * words; UpdateHandler only raises the done flag, and the manager then calls Invoke, which runs
 * InvokeHandler.
 */
#include "play/events/ItemHintJiggleListener.h"

#include "play/events/UserActionListenManager.h"
#include "play/items/CanvasGameButton.h"

namespace Quillmoor {

void ItemHintJiggleListener::InitHandler() {
    UserActionListenManager& bus = *UserActionListenManager::Instance;
    // OnGameStart is what starts the listener, so it has to be heard while stopped.
    Listen(bus.onGameStart, &ItemHintJiggleListener::OnGameStart, alsoWhenStopped);
    Listen(bus.onGameStop, &ItemHintJiggleListener::OnGameStop);
    Listen(bus.onGameWordVaild, &ItemHintJiggleListener::OnWordVaild);
    Listen(bus.onGameBonusFound, &ItemHintJiggleListener::OnWordVaild);
    Listen(bus.onGameWordInvaild, &ItemHintJiggleListener::OnWordInvaild);
    Listen(bus.onGameBonusExist, &ItemHintJiggleListener::OnWordInvaild);
}

void ItemHintJiggleListener::UpdateHandler() {
    if (wordInvaildCount >= invaildLimit) Done();
}

void ItemHintJiggleListener::InvokeHandler() {
    CanvasGameButton::Instance->RandomHintJiggle();
}

}  // namespace Quillmoor
