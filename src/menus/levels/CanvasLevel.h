/*
 * Declares the screen that owns the list of chapters, the values read when it opens and one lazily
 * filled record for each chapter. Cells and the list reach it through Instance and ask it what is
 * unlocked, passed or last. The getters answer from the snapshot, so they are meaningful only
 * after Show.
 */
#pragma once

#include <optional>

#include "config/GameMode.h"
#include "content/LevelItemInfo.h"
#include "engine/scene/Prefab.h"
#include "ui/GameCanvas.h"

namespace Quillmoor {

class CanvasLevelContent;

/// The overlay that lists the chapters and their levels. It reads the progress once, as it opens.
class CanvasLevel : public Component {
public:
    static inline Ref<CanvasLevel> Instance;
    static const Prefab prefab;

    Ref<GameCanvas> gameCanvas;
    std::string preLevelContentName = "Pre_LevelContent";
    GameMode gameMode = GameMode::Normal;

    void Show();
    void ShowComplete();
    void Hide();
    void HideComplete();

    CanvasLevelContent* LevelContent() const { return levelContent.get(); }
    int ChapterLevelCount() const { return chapterLevelCount; }
    int CurrentLevel() const { return currentLevel; }
    int UnlockLevel() const { return unlockLevel; }
    bool AllLevelComplete() const { return allLevelComplete; }
    // With unlockLevel 12, levels 0 to 11 are passed, 12 is open but not passed, and 13 is locked.
    // Once everything is complete, the number no longer matters.
    bool IsUnlocked(int level) const { return allLevelComplete || level <= unlockLevel; }
    bool IsPassed(int level) const { return allLevelComplete || level < unlockLevel; }

    /// Made on first request.
    const LevelItemInfo& GetLevelItemInfo(int index);
    /// At most one chapter is expanded.
    void SetItemExpand(int index, bool isExpand);
    bool IsLastItem(int index) const { return index + 1 == std::ssize(levelItemInfos); }
    void SetLevelContentMaskEnable(bool enable);
    void SetLevelContentScrollEnable(bool enable);

protected:
    void Awake() override { Instance = this; }

private:
    void GenerateLevelContent();
    LevelItemInfo CreateLevelItemInfo(int index) const;

    /// One slot for each chapter.
    std::vector<std::optional<LevelItemInfo>> levelItemInfos;
    // Null except between Show and HideComplete.
    Ref<CanvasLevelContent> levelContent;
    // Used as a divisor, so it starts at 1 and not at 0.
    int chapterLevelCount = 1;
    int currentLevel = 0;
    int unlockLevel = 0;
    bool allLevelComplete = false;
    // -1 while no chapter is open.
    int expandIndex = -1;
};

}  // namespace Quillmoor
