#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Cancellation.h"
#include "base/Event.h"
#include "config/GameItemType.h"
#include "config/GameMode.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "play/board/QuadPool.h"
#include "rules/GameCore.h"

namespace Quillmoor {

class CanvasBonusWord;
class CanvasButtonBack;
class CanvasButtonShop;
class CanvasGameButton;
class CanvasGameText;
class CanvasQuad;
class ControlMain;
class ControlSound;
class GameDataAnalysis;
class ImageQuad;
class ImageShadow1;
class ImageShadow2;

/// The level in progress: its board and tiles, the swipe, the items, the bonus words, the snapshot and the win.
/// The model always changes first, and the tiles are then sent after it. Each topic has a source file of its own.
///
/// A level goes from `GamePreInit` (the intro) over `GameStart` (the entrance) and `SetGameStart` (play) to `GameWin`.
/// `GameStop` leaves it at any point. Words given as `std::string` are UTF-8, in upper case.
class ControlGame : public Component {
public:
    static inline Ref<ControlGame> Instance;
    static const Prefab prefab;

    // The rest of the scene, found on the first frame
    Ref<ControlMain> control;
    Ref<ControlSound> controlSound;
    Ref<CanvasGameButton> canvasGameButton;
    Ref<CanvasGameText> canvasGameText;
    Ref<CanvasQuad> canvasQuad;
    Ref<CanvasBonusWord> canvasBonusWord;
    Ref<CanvasButtonBack> canvasButtonBack;
    Ref<CanvasButtonShop> canvasButtonShop;
    /// The lower and the upper effect layer.
    Ref<Node> canvasAnimation1;
    Ref<Node> canvasAnimation2;

    // Set in the template
    Ref<Node> canvasQuadPool;
    Prefab preQuad, preShadow1, preShadow2;
    Prefab preImageGreat, preUnbelievable;
    Prefab preGoldCoin, preItemAnimation, preLetterParticle;

    /// A swiped level word has left the board. One that an item removes does not count.
    Event<const std::string&> OnWordVaild;
    Event<const std::string&> OnWordInvaild;
    Event<const std::string&> OnBonusFound;
    Event<const std::string&> OnBonusExist;
    /// The bonus words of this level, and the count of the meter.
    Event<int, int> OnBonusCountChange;
    Event<GameItemType> OnUseGameItem;
    /// The tiles of the word with that number are about to fly.
    Event<int> OnRemoveWord;

    /// Off while a guide forbids play.
    bool CanPlay = true;
    /// On while a guide lets the board take touches from under the overlay stack.
    bool EnablePlayInControlCanvas = false;
    /// The frontier level or a daily challenge. Only these count bonus words.
    bool IsNew = false;
    /// The level is running.
    bool isStart = false;
    /// Only the cells marked by `SetQuadGuide` can be touched.
    bool isGuideMode = false;
    bool isInterClose = false;

    /// The live board; none between levels.
    std::optional<GameCore> game;
    /// The level's words, by number.
    std::vector<Word> wordsNo;
    /// In the order of their making. Removed tiles stay until the level ends.
    std::vector<Ref<ImageQuad>> quads;

    // Starting a level
    void GamePreInit(std::vector<Word> list);
    void GameStart();
    /// The last tile has landed.
    void ShowGameUI();
    void SetGameStart() { isStart = true; }
    bool IsStart() const { return isStart; }
    int GetRemovedCount() const;
    void AddBoughtMeanWords(const std::string& word);
    bool IsBoughtWordMean(const std::string& word) const { return boughtMeanWords.contains(word); }
    void OnBannerVisibility(float bannerHeight) { shadowY += bannerHeight; }
    void OnBannerInvisibility(float bannerHeight);

    // Ending it
    void GameStop();
    /// Stops the win sequence.
    void ClearInvoke() { coroutineGameWin.Stop(); }
    /// Records the level as won, and moves the frontier on if it stood there.
    void GameLevelUp();
    void GameNext();
    void OnInterstitialClose() { isInterClose = true; }

    // The swipe
    /// Whether the board reads touches at all.
    bool TakesTouches() const;
    /// Whether a word swiped now would be checked, on tiles that are about to stay where they are.
    bool IsAtRest() const;
    /// In guide mode, only the guided word's cells can.
    bool CanTouch(Point cell) const { return !isGuideMode || guidePoints.contains(cell); }
    /// The cell under a screen position. Once a swipe has begun, the nearest one.
    std::optional<Point> MousePositionToDataPosition(Vec2 position) const;

    // Items
    void OnClickMagnifier();
    void OnClickHint();
    void OnClickShuffle();
    void OnClickRewardVideo();
    /// These three use an item that is already paid for.
    void UseItemMagnifier();
    void UseItemHint();
    void UseItemShuffle();
    /// Pay with coins and use the item, or open the shop and answer false.
    bool TryPayHint(bool free);
    bool TryPayShuffle(bool free);
    /// The hint has spelled out the whole target, which now removes itself.
    void HintRemove();
    /// How many letters of a word the dictionary may show.
    int GetWordShowLength(const std::string& word);
    void SkipLevel();
    /// For the developer overlay.
    void AutoRemoveWord();

    // Effects, at world positions
    /// `length` is the size of what the burst covers.
    void PlayItemAnimation(Vec2 position, float length);
    void PlayLetterParticle(Node& parent, Vec2 position, float particleScale);
    /// Parks the flown tiles of a word.
    void DisableQuadRemoved(int no);

    // For the tutorial
    /// Dims every tile but the word's, which become the only ones that can be touched.
    void SetQuadGuide(const std::string& word);
    void ClearQuadGuide();
    /// The world positions of the word's first and last tile. Both are zero, and the answer false, when it cannot be
    /// swiped.
    bool GetGuidePosition(const std::string& word, Vec2& first, Vec2& last) const;
    float GetQuadSize() const { return size.x; }
    GameCore GetGameCore() const { return game->GameClone(); }

    // Bonus words
    /// Empties a full meter and makes the next one longer and richer. The caller pays the coins.
    void BonusCollect();
    void ShowCanvasBonus();
    void SetIsShowBonus(bool flag) { isShowBonus = flag; }
    int GetBonusCountCurrent() const { return static_cast<int>(listBonusWords.size()); }
    int GetBonusCountTotal() const { return bonusWordsCount; }
    int GetBonusNeedCount() const { return bonusNeedCount; }
    int GetBonusGold() const { return bonusGold; }
    /// For the developer overlay: collects the first new bonus word on the board.
    void FindBonus();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool) override { PayWaitingGold(); }
    void OnApplicationQuit() override { PayWaitingGold(); }

private:
    // Delayed steps
    static constexpr std::string_view horizontalMoveStep = "GameHorizontalMove";
    static constexpr std::string_view canRemoveStep = "ShowCanRemoveNow";
    static constexpr float canRemoveDelay = 0.2f;

    GameMode Mode() const;
    int Level() const;

    // ControlGame.cpp
    Routine PreloadGameObject();
    Routine WaitPreInit();
    Routine WaitShowGameUI();
    void StartNewBoard();
    void FindScene();
    std::optional<GameCore> TakePreset();
    void SetGameText();
    std::vector<Word> GetSortBibleLevelWords(int level) const;

    // ControlGameSnapshot.cpp
    void GameDataCheck(const std::vector<Word>& list);
    void RepairSnapshot(GameDataAnalysis analysis);
    void DropSnapshot();
    void CheckItemUse(const GameDataAnalysis& gda);
    void GameSave(bool clearNo);
    void GameRecover();
    void RecoverItemProgress();

    // ControlGameTouch.cpp
    void Update() override;
    void FollowFinger();
    void ShowRun();
    void Release();
    void CheckRun();
    void TakeWord(int no);
    void SetSelectQuad(const std::vector<Point>& points);
    void ClearSelectQuad();
    void SetSelectOnce(Point point);
    void SelectVibration(const std::vector<Point>& points);
    void SelectShake(const std::vector<Point>& points);
    void CheckImageGreat(const std::string& word);
    void ShowImageGreat();

    // ControlGameItems.cpp
    bool BeginItemTap(GameItemType item);
    bool PrepareItemTarget();
    bool PayOrShop(int price);
    void ShowQuadMagnifier();
    /// Answers the tile that it marked.
    ImageQuad* ShowQuadMagnifierWithoutAnimation();
    void MagnifiterRemove();
    void ClearAutoMove() { isAutoMove = false; }
    void ClearQuadMagnifiter();
    void ForgetTarget();
    void RefreshShowQuadMagnifier();

    // ControlGameRelay.cpp
    void ShowCanRemove(float time, int invokeParam);
    void ShowCanRemoveNow();
    void CheckNowCanRemove();
    void GameReset(int maxCount = 0, float maxTime = 0, double counter = 0.5);
    void InstallRelaidBoard(GameCore board);
    GameCore GetGameNextStatus() const;

    // ControlGameEnd.cpp
    void GameWin();
    bool HasNextLevel() const;
    Routine GameWinAnimation();
    Routine ShowNext();
    void ShowImageUnbelievable();
    void Confetti();
    void StartNextGame(GameMode mode);

    // ControlGameBoard.cpp
    void BuildBoardView();
    void CalculateQuadScaleAndSize(int rows, int columns);
    void MoveQuadToCenter(float tileSize);
    void ResetGameMoveQuadToCenter(float tileSize) { MoveQuadToCenter(tileSize); }
    void MoveQuadToCenterRecover(float offset) { canvasQuadOffset = offset; }
    void CreateQuads();
    std::vector<ImageQuad*> OperableQuads() const;
    ImageQuad* QuadAt(Point cell) const;
    std::vector<ImageQuad*> QuadsAt(const std::vector<Point>& cells) const;
    void RandomGoldQuad();
    void CheckGoldQuad(const std::map<Point, bool>& goldQuadList);
    /// Where the gold tiles' letters lie on that board.
    std::map<Point, bool> GoldCellsOn(const GameCore& board) const;
    /// Saves the coins of the gold tiles that the saved board no longer holds; each flies when its tile does.
    void SendLeavingGold(const GameCore& saved);
    /// A word that an item completes leaves the snapshot before its tiles fly. This lands their coins at once, on the
    /// way out of the level or the app, and pays for any gold tile that left the board unsaved.
    void PayWaitingGold();
    /// Takes the selected run off the model as word `no`.
    void RemoveFromModel(int no);
    void ResetQuadsData();
    void RemoveQuads(int no);
    void SettleAfterRemoval();
    void GameHorizontalMove();
    void MoveQuads(bool isToCenter);
    void ResetMoveQuads();
    void ResetShadow(bool isToCenter);
    void ClearShadows();
    std::vector<Point> GuideCells(const std::string& word) const;

    // ControlGameBonus.cpp
    void LoadBonusMeter();
    void ClearBonusWords();
    bool CompareListBonusWords(const std::string& word) const;
    void CountBonusWord();
    void SetTextBonusCount();
    void CollectSelectQuad(const std::vector<Point>& points);
    bool SearchBonus(Point from, Direction direction, Point& last) const;

    // The board's place, in canvas units
    /// The floor's height above the bottom edge.
    float shadowY = 206;
    /// The same for the board that is up, which does not make way for a banner that appears under it.
    float floorY = shadowY;
    int height = 8;
    int width = 7;
    /// The centre of the grid.
    float quadOffset = -200;
    float canvasQuadOffset = 0;
    /// Of a tile.
    Vec2 size{130, 130};
    float scale = 0;
    /// The height that the board may take.
    float sizeOffset = 1080;

    std::optional<QuadPool> quadPool;
    Ref<ImageShadow2> shadow2;
    std::vector<Ref<ImageShadow1>> shadows;

    /// The swipe's anchor, the cell under the finger, and the last end of the run that pulsed.
    std::optional<Point> p1, p2, p3;
    /// Letters in the run under the finger, and in the last run.
    int selectCountNow = 0;
    int selectCount = 0;
    bool isRemoveQuad = false;
    /// The last run that was checked spelled a level word.
    bool successFlag = false;
    std::set<Point> guidePoints;

    /// The word that magnifier and hint work on, and the last of its letters that the magnifier marked.
    int magnifiterNo = -1;
    int magnifiterCount = -1;
    /// Uses of the two items on that word.
    int hintCountSave = 0;
    int magnifiterCountSave = 0;
    /// An item is removing its word.
    bool isAutoMove = false;

    std::vector<std::string> listBonusWords;
    int bonusWordsCount = 0;
    int bonusNeedCount = 0;
    int bonusGold = 0;
    bool isShowBonus = false;
    std::set<std::string> boughtMeanWords;

    /// The board generated for the level that is being prepared.
    std::optional<GameCore> gameStart;
    /// The snapshot as last read or written: its board, its level, and by word number whether the word remains.
    std::optional<GameCore> gameSave;
    int levelSave = -1;
    std::vector<bool> completeSave;

    bool isWin = false;
    /// The word just removed, which keeps its mark in the verse.
    int invokeCanRemove = -1;
    /// A job is making the board.
    bool isAsync = false;
    bool isPreInitComplete = false;
    bool isRepairing = false;
    CancellationToken startToken;
    CancellationToken resetToken;
    RunningRoutine coroutinePreInit;
    RunningRoutine coroutineShowUI;
    RunningRoutine coroutineGameWin;
};

}  // namespace Quillmoor
