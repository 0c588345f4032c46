/*
 * Holds the bus events next to the listeners that use them. A source event reaches a private
 * handler, which invokes the public event of nearly the same name, and that calls the registered
 * listener methods in turn. Listeners find the bus through Instance, and the manager steps only
 * those in userActionListenerList.
 */
#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "play/events/ItemHintJiggleListener.h"
#include "play/events/skip/LongTimeSkipLevelButtonListener.h"
#include "play/events/skip/ManyErrorsSkipLevelButtonListener.h"
#include "play/events/skip/ManyPropsSkipLevelButtonListener.h"
#include "play/events/skip/NoValidSkipLevelButtonListener.h"

namespace Quillmoor {

/// The gameplay event bus: it gathers what the player does in one place, and steps the listeners that watch it.
class UserActionListenManager : public Component {
public:
    static inline Ref<UserActionListenManager> Instance;

    /// With the mode and its level.
    UserActionEvent<GameMode, int> onGameStart, onGameStop, onGameWin;
    // The word is passed by reference for the length of the call; a listener that keeps it must
    // copy it.
    UserActionEvent<const std::string&> onGameWordVaild, onGameWordInvaild, onGameBonusFound, onGameBonusExist;
    UserActionEvent<GameItemType> onUseGameItem;
    /// In screen pixels.
    UserActionEvent<Vec2> onUserTouch, onUserClick;
    UserActionEvent<> onUserPressEscape;
    UserActionEvent<> onSkipLevelButtonShow;

    /// The listeners in service. Those that offer to skip a level are not among them.
    std::vector<IUserActionListener*> userActionListenerList;
    // Declared after the events and so destroyed before them, which matters because its stored
    // removals refer to those events. The list holds its address, so the manager must not move in
    // memory.
    ItemHintJiggleListener itemHintJiggleListener;
    LongTimeSkipLevelButtonListener longTimeSkipLevelButtonListener;
    NoValidSkipLevelButtonListener noValidSkipLevelButtonListener;
    ManyErrorsSkipLevelButtonListener manyErrorsSkipLevelButtonListener;
    ManyPropsSkipLevelButtonListener manyPropsSkipLevelButtonListener;

protected:
    void Awake() override;
    void Start() override;

private:
    void Update() override;

    // Its body is in the source file, so it can be used only there. The payload types of source
    // and handler must match exactly.
    template <class... Args>
    void Hear(Event<Args...>& source, void (UserActionListenManager::*handler)(Args...));

    void OnGameStart(GameMode mode, int level) { onGameStart.Invoke(mode, level); }
    void OnGameStop(GameMode mode, int level) { onGameStop.Invoke(mode, level); }
    void OnGameWin(GameMode mode, int level) { onGameWin.Invoke(mode, level); }
    void OnGameWordVaild(const std::string& word) { onGameWordVaild.Invoke(word); }
    void OnGameWordInvaild(const std::string& word) { onGameWordInvaild.Invoke(word); }
    void OnGameBonusFound(const std::string& word) { onGameBonusFound.Invoke(word); }
    void OnGameBonusExist(const std::string& word) { onGameBonusExist.Invoke(word); }
    void OnUseGameItem(GameItemType type) { onUseGameItem.Invoke(type); }
    void OnUserTouch();
    void OnUserClick();
    void OnUserPressEscape() { onUserPressEscape.Invoke(); }
    void OnSkipLevelButtonShow() { onSkipLevelButtonShow.Invoke(); }
};

}  // namespace Quillmoor
