#pragma once

#include "base/Geometry.h"
#include "config/GameMode.h"
#include "config/SystemLanguage.h"
#include "play/events/UserActionListenerBase.h"
#include "play/items/SkipLevelOffer.h"

namespace Quillmoor {

/// Base of the listeners that watch for a player who is stuck, and then offer the skip-level button, once.
/// To take part, one must be in the bus's list, be told the level being played, and be started.
class SkipLevelButtonListenerBase : public UserActionListenerBase {
public:
    using EventType = SkipLevelEventType;
    using Data = SkipLevelOffer;

    SystemLanguage currentLanguage{};
    GameMode currentMode{};
    int currentLevel = 0;

    virtual EventType ListenerEventType() const = 0;

protected:
    bool AutoRestart() const override { return false; }
    void InitHandler() override;
    void InvokeHandler() override;
    void DisposeHandler() override { StopListening(); }

    virtual void OnGameStart(GameMode, int) {}
    virtual void OnGameStop(GameMode, int) { Stop(); }
    virtual void OnGameWin(GameMode, int) { Stop(); }
    virtual void OnSkipLevelButtonShow() { Stop(); }

    /// From now on, the end of a touch and the back key call `OnUserInput`.
    void ListenToInput();
    virtual void OnUserInput() {}
    /// From now on, a level word or a new bonus word restarts the listener.
    void RestartOnWords();

private:
    void OnUserClick(Vec2) { OnUserInput(); }
    void OnWordVaild(const std::string&) { Restart(); }
};

}  // namespace Quillmoor
