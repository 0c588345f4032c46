#pragma once

#include <queue>

#include "play/events/skip/ListenerRecords.h"
#include "play/events/skip/SkipLevelButtonListenerBase.h"
#include "util/Timer.h"

namespace Quillmoor {

/// May offer the skip to a player who, two minutes after the last word, touches in a frenzy.
/// Each offer halves the chance of the next.
class ManyErrorsSkipLevelButtonListener : public SkipLevelButtonListenerBase {
public:
    static constexpr std::string_view prefKey = "cache_skip_level_many_error";
    static constexpr float limitTime = 120;
    /// A frenzy is more than `inputLimit` inputs within `inputLimitTime`.
    static constexpr float inputLimitTime = 30;
    static constexpr std::size_t inputLimit = 45;
    /// Inputs are not counted for this long after a lost draw.
    static constexpr float inputPauseLimitTime = 60;
    static constexpr float defaultProbability = 0.5f;

    EventType ListenerEventType() const override { return EventType::ManyErrors; }

private:
    void InitHandler() override;
    void StartHandler() override;
    void UpdateHandler() override;
    void ResetHandler() override;
    void StopHandler() override;
    void OnUserInput() override;

    void Draw();
    void ResumeCounting();

    ListenerRecords<float> probabilityDatas{prefKey, defaultProbability};
    std::queue<double> inputQueue;
    Timer totalTimer{false};
    Timer inputPauseTimer{false};
    bool isInputPause = false;
};

}  // namespace Quillmoor
