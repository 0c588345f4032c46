#pragma once

#include "play/events/skip/ListenerRecords.h"
#include "play/events/skip/SkipLevelButtonListenerBase.h"
#include "util/Timer.h"

namespace Quillmoor {

/// Offers the skip after twenty minutes on one level, over all its visits. Two idle minutes start the count again.
class LongTimeSkipLevelButtonListener : public SkipLevelButtonListenerBase {
public:
    static constexpr std::string_view prefKey = "cache_skip_level_long_time";
    static constexpr float limitTime = 1200;
    static constexpr float maxInputInterval = 120;
    static constexpr float saveInterval = 15;

    EventType ListenerEventType() const override { return EventType::LongTime; }
    void ClearTotalTime() { SaveTotalTime(0, 0); }

private:
    void InitHandler() override;
    void StartHandler() override;
    void UpdateHandler() override;
    void ResetHandler() override;
    void StopHandler() override;
    void OnUserInput() override { intervalTimer.Stop(); }
    void OnGameWin(GameMode, int) override;

    void CheckInterval();
    void CheckSave();
    void SaveTotalTime(int level, float seconds) {
        totalTimeDatas.Save(currentMode, currentLanguage, {level, seconds});
    }

    /// The level, and the seconds played on it.
    ListenerRecords<std::pair<int, float>> totalTimeDatas{prefKey};
    Timer totalTimer{false};
    Timer intervalTimer{false};
    Timer saveIntervalTimer{false};
};

}  // namespace Quillmoor
