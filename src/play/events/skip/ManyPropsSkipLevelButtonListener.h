#pragma once

#include "config/GameItemType.h"
#include "play/events/skip/ListenerRecords.h"
#include "play/events/skip/SkipLevelButtonListenerBase.h"

namespace Quillmoor {

/// Offers the skip with the sixteenth item used on one level, over all its visits, once the first levels are behind.
class ManyPropsSkipLevelButtonListener : public SkipLevelButtonListenerBase {
public:
    static constexpr std::string_view prefKey = "cache_skip_level_many_props";
    static constexpr int limitLevel = 20;
    static constexpr int limitProp = 15;

    EventType ListenerEventType() const override { return EventType::ManyProps; }
    bool CheckProps() const { return Saved().second > limitProp; }
    void ClearPropsCount() { propCountDatas.Save(currentMode, currentLanguage, {0, 0}); }

private:
    void InitHandler() override;
    void StartHandler() override;
    void UpdateHandler() override;
    void OnGameStart(GameMode, int level) override;
    void OnGameWin(GameMode, int) override;
    void OnUserGameItem(GameItemType);

    std::pair<int, int> Saved() const { return propCountDatas.Get(currentMode, currentLanguage); }

    /// The level, and the items used on it.
    ListenerRecords<std::pair<int, int>> propCountDatas{prefKey};
};

}  // namespace Quillmoor
