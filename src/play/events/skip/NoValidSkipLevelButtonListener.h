#pragma once

#include "play/events/skip/SkipLevelButtonListenerBase.h"
#include "util/Timer.h"

namespace Quillmoor {

/// Offers the skip after six minutes of pondering without a word: of touches that are 20 to 60 seconds apart.
class NoValidSkipLevelButtonListener : public SkipLevelButtonListenerBase {
public:
    static constexpr float limitTime = 360;
    static constexpr float minInputInterval = 20;
    static constexpr float maxInputInterval = 60;

    EventType ListenerEventType() const override { return EventType::NoValid; }

private:
    void InitHandler() override;
    void StartHandler() override;
    void UpdateHandler() override;
    void ResetHandler() override { StartHandler(); }
    void StopHandler() override;
    void OnUserInput() override { intervalTimer.Stop(); }

    void CheckInterval();

    Timer totalTimer{false};
    /// Stopped by an input, it holds the time since the one before.
    Timer intervalTimer{false};
};

}  // namespace Quillmoor
