/*
 * Declares a listener whose count grows with each miss and goes back to 0 after a valid word, a
 * found bonus, the end of a game or its own jiggle.
 */
#pragma once

#include <string>

#include "config/GameMode.h"
#include "play/events/UserActionListenerBase.h"

namespace Quillmoor {

/// After three misses in a row, an item button jiggles to offer its help.
class ItemHintJiggleListener : public UserActionListenerBase {
public:
    static constexpr int invaildLimit = 3;

    void WordInvaild() { ++wordInvaildCount; }

private:
    // Starting over clears the count, so the next jiggle takes three new misses.
    bool AutoRestart() const override { return true; }
    void InitHandler() override;
    void UpdateHandler() override;
    void InvokeHandler() override;
    void ResetHandler() override { wordInvaildCount = 0; }
    void DisposeHandler() override { StopListening(); }

    void OnGameStart(GameMode, int) { Start(); }
    void OnGameStop(GameMode, int) { Reset(); }
    void OnWordVaild(const std::string&) { Restart(); }
    void OnWordInvaild(const std::string&) { WordInvaild(); }

    int wordInvaildCount = 0;
};

}  // namespace Quillmoor
