#pragma once

#include <nlohmann/json_fwd.hpp>

#include "base/Cancellation.h"
#include "base/Event.h"
#include "config/GameMode.h"
#include "config/GuideType.h"
#include "config/InterRequestSource.h"
#include "config/RewardRequestSource.h"
#include "engine/scene/Component.h"
#include "save/GameUnlockData.h"
#include "shell/PreloadData.h"
#include "strategy/ConfigOnlineParse.h"
#include "ui/ControlCanvasState.h"

namespace Quillmoor {

struct LanguageInfo;

/// The application controller: which base screen is up, the mode and its progress, the coins, the level content,
/// whether adverts are on, and the ways from one screen to the next. Each topic has its own ControlMain….cpp.
class ControlMain : public Component {
public:
    static inline Ref<ControlMain> Instance;

    /// Each with the mode and its level.
    Event<GameMode, int> OnGameStart;
    Event<GameMode, int> OnGameStop;
    Event<GameMode, int> OnGameWin;

    /// The base screen that the level in progress was started from.
    ControlCanvasState previousState = ControlCanvasState::Main;

    ControlMain();
    ~ControlMain() override;

    // Screen state

    ControlCanvasState CanvasState() const { return canvasState; }
    /// The base screen, also while overlays cover it.
    ControlCanvasState BaseState() const { return UseControlCanvas() ? canvasStateSave : canvasState; }
    bool UseControlCanvas() const { return canvasState == ControlCanvasState::ControlCanvas; }
    /// For the overlay stack: parks and restores the base state.
    void EnterControlCanvas();
    void QuitControlCanvas() { canvasState = BaseState(); }

    /// The level-complete screen is up.
    bool IsShowNext() const { return isShowNext; }
    void SetIsShowNext(bool flag) { isShowNext = flag; }
    bool IsShowBonusWord() const { return isShowBonusWord; }
    void SetIsShowBonusWord(bool flag) { isShowBonusWord = flag; }

    // Progress. The daily challenge shares the normal mode's record, apart from its level.

    GameMode GameModeInfo() const { return gameMode; }
    static std::string_view GetGameModeName(GameMode mode);
    int GetLevel(GameMode mode) const;
    void SetLevel(GameMode mode, int level) { Progress(mode).level = level; }
    int GetUnlock(GameMode mode) const { return Progress(mode).unlock; }
    /// The frontier never moves back.
    void SetUnlock(GameMode mode, int unlock);
    bool GetIsAllComplete(GameMode mode) const { return Progress(mode).isAllComplete; }
    void SetIsAllComplete(GameMode mode, bool flag);
    bool GetIsAllCompleteCollect(GameMode mode) const { return Progress(mode).isAllCompleteCollect; }
    void SetIsAllCompleteCollect(GameMode mode, bool flag) { Progress(mode).isAllCompleteCollect = flag; }
    static int GetChapter(GameMode mode);
    void LoadUnlockData(SystemLanguage language);

    // The daily challenge

    const Quillmoor::DailyChallengeInfo& DailyChallengeInfo() const { return challengeInfo; }
    int CurrentDailyChallengeDay() const { return challengeDay; }
    int CurrentDailyChallengeLevel() const { return challengeLevel; }
    /// Replaces a record that is not today's, and keeps the month's record in step.
    void RefreshDailyChallenge();
    /// Records the challenge being played as won, on the day on which it began.
    void ChallengeCompleted();

    // Coins. The saved balance also holds the coins that are still flying to the counter (`GoldOnTheWay`).

    /// The coins on the counter, which are the ones that may be spent.
    int GetGold() const { return gold; }
    /// Sent, and not yet on the counter.
    int GetGoldOnTheWay() const { return goldOnTheWay; }
    /// Check the balance first; it never goes below 0.
    void Pay(int amount) { SetGold(static_cast<long long>(gold) - amount); }
    void Bonus(int amount) { SetGold(static_cast<long long>(gold) + amount); }

    // Level content

    const std::vector<std::string>& GetTips() const { return levelDatas.tips; }
    const std::vector<std::string>& GetBibleText() const { return levelDatas.bibleTexts; }
    const LevelWords& GetBibleLevelWords() const { return levelDatas.bibleWords; }
    /// Of the level that is being played, as they stand in its list.
    const std::vector<Word>& CurrentWords() const;
    const std::string& CurrentTip() const;
    static std::vector<Word> LevelWordToUpper(std::vector<Word> words);
    /// Whether a selection is a bonus word. A word of the level never is.
    bool CompareListBonusWord(std::u16string_view selection, const std::vector<Word>& wordsNo) const;
    WordMean GetWordMean(std::string_view word) const { return levelDatas.GetWordMean(word); }
    void LoadLevelDatas();

    // Adverts

    /// Whether adverts are on at all.
    bool CheckAds() const;
    void CheckBanner();
    /// Puts the promotion panel in the banner's place, when there is one to show.
    void CheckPushAd();
    bool CheckNativeAds(GameMode mode) const;
    bool IsInterstitialLoadedAndEnable() const;
    bool ShowInterstitial(InterRequestSource source);
    bool IsRewardLoaded() const;
    void ShowRewardVideo(RewardRequestSource source);
    /// Call it before handing the screen to another app, so that the return shows no advert.
    void CancelInterstitial() { isCancelInterstitial = true; }
    /// Hands a store, web or mail address to another app; the return from it shows no advert.
    void OpenUrl(const std::string& url);
    bool IsBuyAds() const { return isBuyAds; }
    void SetIsBuyAds(bool flag);

    // The home screen and its offers

    void BeforeFirstDisplayCanvasMain();
    void DisplayCanvasMain(bool needCheckUpdate);
    /// JSON's null when there is none.
    const ConfigOnlineParse::Document& ConfigOnline() const { return *configOnline; }
    AppUpdateType UpdateType() const { return updateType; }
    /// The update dialog has closed.
    void CheckAppUpdateQuit();
    void CheckDailyReward();

    // The road into a level, and back

    void StartNormal();
    void StartBible();
    /// Does nothing when no level qualifies.
    void StartDailyChallenge(int day);
    void DisplayCanvasGameTips();
    /// The intro is over and the board is ready.
    void DisplayCanvasGame();
    /// The tiles have landed.
    void ShowGameUI();
    /// Back to a running level, from an overlay that hid it.
    void ShowCanvasGame();
    void HideCanvasGame();
    void PlayParticle();
    void StopParticle();
    void SetGameStop() { OnGameStop.Raise(gameMode, GetLevel(gameMode)); }
    void SetGameWin() { OnGameWin.Raise(gameMode, GetLevel(gameMode)); }
    void ShowRate();

    void HideAllCanvas();
    void HideMain();
    void ShowCanvasLevel();
    void ShowCanvasShop();
    void ShowCanvasTheme();
    /// The one way back: out of the top overlay, or else out of the level.
    void CanvasBack();
    /// Out of a mode's last level and on to the level list.
    void BackToLevelList();
    void PlaySoundClick();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    GameUnlockData& Progress(GameMode mode) { return mode == GameMode::Bible ? bibleUnlockData : normalUnlockData; }
    const GameUnlockData& Progress(GameMode mode) const {
        return mode == GameMode::Bible ? bibleUnlockData : normalUnlockData;
    }
    void SetBaseState(ControlCanvasState state) { (UseControlCanvas() ? canvasStateSave : canvasState) = state; }
    void SetGold(long long amount);
    friend class GoldOnTheWay;
    void SendGold(int amount);
    void LandGold(int amount);
    void SaveGold() const;

    void HandDown();
    void InitConfigOnline(const std::string& downloaded);
    void LanguageChangeHandler(const LanguageInfo& info);
    void LoadWords();
    void LoadBonus();
    void LoadMeans();

    void ShowFrontierAtHome();
    void CheckAppUpdate();
    void DisplayCanvasGameText();
    void SetGameStart();
    /// Unless forced, not while an update is on offer. Without `show`, a guide only falls due.
    void CheckGuideRemoveWord(bool force, bool show);
    void ShowGuideRemoveWord(GuideType type);
    void ShowGuideRemoveWordReverse(GuideType type);
    void ShowGuideLevelClues(GuideType type);
    void EscapeHandler();

    ControlCanvasState canvasState = ControlCanvasState::Loading;
    ControlCanvasState canvasStateSave = ControlCanvasState::Loading;
    bool isShowNext = false;
    bool isShowBonusWord = false;
    bool isFirst = false;
    /// Off while the home screen is only passed through.
    bool EnableShowCheckin = true;

    GameMode gameMode = GameMode::Normal;
    GameUnlockData normalUnlockData;
    GameUnlockData bibleUnlockData;
    Quillmoor::DailyChallengeInfo challengeInfo;
    int challengeDay = 0;
    int challengeLevel = 0;
    int gold = 0;
    int goldOnTheWay = 0;

    GameLevelData levelDatas;
    CancellationToken bonusToken;
    CancellationToken meansToken;

    bool isBuyAds = false;
    bool isCancelInterstitial = false;
    std::unique_ptr<ConfigOnlineParse::Document> configOnline;
    AppUpdateType updateType = AppUpdateType::None;
};

}  // namespace Quillmoor
