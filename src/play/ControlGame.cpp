/*
 * Takes a level from its word list to a playable board. GamePreInit starts the board search as a
 * job next to a timed intro, and the intro displays the game canvas once both are done. GameStart
 * then reads the saved data and either recovers the snapshot or sets up a new board, from a preset
 * if one fits and otherwise from the search. The job and the intro meet only through gameStart and
 * isPreInitComplete. Awake and Start prepare what all levels share: the tile pool, the scene
 * references and the warmed effect pools.
 */
#include "play/ControlGame.h"

#include "ads/ControlAds.h"
#include "base/Sources.h"
#include "engine/jobs/Jobs.h"
#include "play/board/CanvasQuad.h"
#include "play/bonus/CanvasBonusWord.h"
#include "play/effects/ItemAnimation.h"
#include "play/effects/LetterParticle.h"
#include "play/items/CanvasGameButton.h"
#include "play/panel/CanvasGameText.h"
#include "rules/BoardSearch.h"
#include "save/DataManager.h"
#include "services/ControlSound.h"
#include "services/LocalizationManager.h"
#include "shell/ControlMain.h"
#include "strategy/GuideStrategy.h"
#include "strategy/LevelContext.h"
#include "strategy/LevelPresetStrategy.h"
#include "ui/chrome/CanvasButtonBack.h"
#include "ui/chrome/CanvasButtonShop.h"
#include "ui/effects/EffectLayers.h"
#include "ui/effects/GoldCoin.h"

namespace Quillmoor {
namespace {

/// Covers the time that the search for a board may take.
constexpr float introTime = 2;
// Gives the landed tiles a moment before the game's controls appear.
constexpr float gameUIDelay = 0.25f;
constexpr int warmTiles = 120;
/// Every fourth level has gold tiles.
constexpr int goldLevelPeriod = 4;

/// Whether the board is a fresh one for just these words, numbered as the level numbers them.
bool IsBoardFor(const GameCore& board, const std::vector<Word>& words) {
    // Order is ignored, but numbers and words must agree. Checking wordsCount too rejects a board
    // from which a word has already been removed.
    return std::ranges::is_permutation(board.words, words) && std::ranges::is_permutation(board.wordsCount, words);
}

}  // namespace

void ControlGame::Awake() {
    Instance = this;
    quadPool.emplace(preQuad, *canvasQuadPool);
    // The lambdas read through Instance at each call, so strategies see current values. They must
    // not outlive this component, which is why OnDestroy clears them.
    LevelContext::Current() = {
        .removedWordCount = [] { return Instance->GetRemovedCount(); },
        .bonusNeedCount = [] { return Instance->bonusNeedCount; },
        .bonusGold = [] { return Instance->bonusGold; },
    };
}

void ControlGame::Start() {
    // Comes first because Mode and Level go through control, which is empty until then.
    FindScene();
    Run(PreloadGameObject());
    OnWordVaild.Subscribe(*this, [this](const std::string& word) { CheckImageGreat(word); });
    ControlAds::Instance->OnBannerVisibility.Subscribe(*this, [this](float banner) { OnBannerVisibility(banner); });
    ControlAds::Instance->OnBannerInvisibility.Subscribe(*this, [this](float banner) { OnBannerInvisibility(banner); });
}

void ControlGame::OnDestroy() {
    LevelContext::Current() = {};
}

void ControlGame::FindScene() {
    control = ControlMain::Instance;
    controlSound = ControlSound::Instance;
    canvasGameButton = CanvasGameButton::Instance;
    canvasGameText = CanvasGameText::Instance;
    canvasQuad = CanvasQuad::Instance;
    canvasBonusWord = CanvasBonusWord::Instance;
    canvasButtonBack = CanvasButtonBack::Instance;
    canvasButtonShop = CanvasButtonShop::Instance;
    canvasAnimation1 = EffectLayers::Instance->lower;
    canvasAnimation2 = EffectLayers::Instance->upper;
}

Routine ControlGame::PreloadGameObject() {
    auto& pools = GameObjectPoolManager::Instance();
    co_await pools.IncrementObject<LetterParticle>(preLetterParticle, 10);
    co_await pools.IncrementObject<GoldCoin>(preGoldCoin, 5);
    co_await pools.IncrementObject<ItemAnimation>(preItemAnimation, 10);
    // One tile per frame spreads the cost: at 60 frames a second, 120 tiles take about two
    // seconds.
    for (int made = 0; made < warmTiles; ++made) {
        quadPool->Increment();
        co_await NextFrame();
    }
}

GameMode ControlGame::Mode() const {
    return control->GameModeInfo();
}

int ControlGame::Level() const {
    return control->GetLevel(Mode());
}

int ControlGame::GetRemovedCount() const {
    // Words leave wordsCount as they are removed, while words keeps them all: 10 words with 7
    // remaining give 3.
    return game ? static_cast<int>(game->words.size() - game->wordsCount.size()) : 0;
}

void ControlGame::GamePreInit(std::vector<Word> list) {
    // Has to be cleared before the new intro starts, or a flag left from the previous level would
    // end its wait too early.
    isPreInitComplete = false;
    wordsNo = std::move(list);
    GameDataCheck(wordsNo);
    // An intro still running from an earlier call would display the canvas a second time.
    coroutinePreInit.Stop();
    coroutinePreInit = Run(WaitPreInit());

    isAsync = true;
    // The job gets its own copies of the words and forks of the random source and the clock, so it
    // shares no changing state with the game. Renewing the token ties the search to this call.
    auto search = [words = wordsNo, level = Level(), random = Sources::random().Fork(),
                   clock = std::shared_ptr(Sources::clock().Fork()),
                   token = startToken.Renew()] { return BoardSearch::AsyncInit(words, level, random, *clock, token); };
    Jobs::Run(*this, startToken, std::move(search), [this](std::optional<GameCore> board) {
        gameStart = std::move(board);
        isAsync = false;
        isPreInitComplete = true;
    });
}

Routine ControlGame::WaitPreInit() {
    co_await Seconds(introTime);
    // The intro time is a minimum: a search of half a second still shows the board after two
    // seconds, one of three seconds after three. A snapshot repair holds it back as well.
    co_await Until([this] { return isPreInitComplete && !isRepairing; });
    control->DisplayCanvasGame();
}

void ControlGame::GameStart() {
    const GameMode mode = Mode();
    successFlag = isWin = false;
    ForgetTarget();
    isGuideMode = GuideStrategy::IsRemoveWordGuide(mode, false);
    guidePoints.clear();
    controlSound->PlayTileDrop();
    // A daily challenge counts as new every time. Other modes need the level to be the frontier
    // one, and the mode not to be finished.
    IsNew =
        mode == GameMode::DailyChallenge || (!control->GetIsAllComplete(mode) && Level() == control->GetUnlock(mode));

    gameSave = DataManager::LoadGameData();
    levelSave = DataManager::LoadGameLevel();
    boughtMeanWords = DataManager::LoadAskMeans(LocalizationManager::Instance().Language(), mode);
    LoadBonusMeter();
    // A snapshot of another level is ignored, and so is a matching level number without a board.
    levelSave == Level() && gameSave ? GameRecover() : StartNewBoard();
    canvasQuad->SortChildren();
}

void ControlGame::StartNewBoard() {
    ClearBonusWords();
    SetTextBonusCount();
    SetGameText();
    game = TakePreset();
    // The searched board is used only when no preset was taken.
    if (!game) game = std::move(gameStart);
    game->level = Level();
    BuildBoardView();

    // Levels count from zero, so the gold ones are 3, 7, 11 and so on, and only while they are the
    // frontier.
    const bool isGoldLevel = Level() == control->GetUnlock(Mode()) && (Level() + 1) % goldLevelPeriod == 0;
    if (isGoldLevel || Mode() == GameMode::DailyChallenge) RandomGoldQuad();
    ShowCanRemove(canRemoveDelay, -1);
    // Saves last, so that the snapshot includes the gold tiles just chosen.
    GameSave(false);
}

std::optional<GameCore> ControlGame::TakePreset() {
    const SystemLanguage language = LocalizationManager::Instance().Language();
    const auto preset = LevelPresetStrategy::TryGetLevelPreset(language, Mode(), Level(), isGuideMode);
    if (!preset || !IsBoardFor(*preset, wordsNo)) return {};
    // Comes after the check, so a preset that does not match the level's words is not marked as
    // used.
    LevelPresetStrategy::UseLevel(language, Mode(), Level());
    return BoardSearch::GetGameNextStatus(*preset);
}

void ControlGame::SetGameText() {
    if (Mode() == GameMode::Bible) {
        canvasGameText->SetBibleText(control->GetBibleText().at(Level()), GetSortBibleLevelWords(Level()));
    } else {
        canvasGameText->SetPictureText(wordsNo);
    }
}

std::vector<Word> ControlGame::GetSortBibleLevelWords(int level) const {
    return control->GetBibleLevelWords().at(level);
}

void ControlGame::ShowGameUI() {
    coroutineShowUI = Run(WaitShowGameUI());
}

Routine ControlGame::WaitShowGameUI() {
    co_await Seconds(gameUIDelay);
    control->ShowGameUI();
}

void ControlGame::AddBoughtMeanWords(const std::string& word) {
    boughtMeanWords.insert(word);
    DataManager::SaveAskMeans(boughtMeanWords, LocalizationManager::Instance().Language(), Mode());
}

}  // namespace Quillmoor
