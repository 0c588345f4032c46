/*
 * Start prepares the saved data, then sets three things going side by side: a background load of
 * the main scene, a download of the remote configuration, and a job that parses the packaged level
 * content. The last two each end by setting a completion flag, and the scene routine waits for
 * both as well as for the scene itself. It then hands the collected preload data to the loading
 * canvas and arms a third flag. The spinner's loop callback picks that flag up, plays one closing
 * round and lets the scene in.
 */
#include "shell/ControlLoading.h"

#include "analytics/FlurryAnalyticsManager.h"
#include "base/LogManager.h"
#include "config/ControlConfig.h"
#include "content/LevelDataParse.h"
#include "device/ConsentService.h"
#include "device/Device.h"
#include "device/HttpClient.h"
#include "engine/Engine.h"
#include "engine/jobs/Jobs.h"
#include "save/DataManager.h"
#include "save/TransferFiles.h"
#include "services/ControlLocalization.h"
#include "services/ControlNotification.h"
#include "services/ControlTheme.h"
#include "services/LocalizationManager.h"
#include "shell/CanvasLoading.h"
#include "strategy/ContrastStrategy.h"
#include "util/AsyncOperationWithTimeout.h"
#include "util/TestUtility.h"

namespace Quillmoor {
namespace {

constexpr float configTimeout = 4;

/// A language's packaged content, as read and as parsed.
struct ContentTexts {
    std::string local, words, bible, means, bonus;
};

struct ParsedContent {
    Localization localization;
    GameLevelData levels;
};

ContentTexts ReadContent(SystemLanguage language) {
    // The order must match the fields of ContentTexts. All five are plain strings, so two swapped
    // entries would still compile and reach the wrong parser.
    return {FileManager::LoadResourceToBytes(FileManager::Resource::localizations, language),
            DataManager::LoadGameLevelData(language, GameMode::Normal),
            DataManager::LoadGameLevelData(language, GameMode::Bible),
            FileManager::LoadResourceToBytes(FileManager::Resource::mean, language),
            FileManager::LoadResourceToBytes(FileManager::Resource::dict, language)};
}

/// Never throws: the loading screen must not wait for ever.
ParsedContent Parse(const ContentTexts& texts) {
    ParsedContent parsed;
    GameLevelData& levels = parsed.levels;
    try {
        // A localization that yields no value becomes a default one, so the level texts below
        // still get parsed.
        parsed.localization = Localization::FromJson(texts.local).value_or(Localization{});
        LevelDataParse::WordsStringParse(texts.words, levels.tips, levels.levelWords, true, false, false);
        LevelDataParse::BibleTextParse(texts.bible, levels.bibleTips, levels.bibleTexts, levels.bibleWords, true);
        LevelDataParse::MeansParse(texts.means, levels.wordMeans);
        LevelDataParse::BonusWordParse(texts.bonus, levels.bonusWords);
    } catch (const std::exception& failure) {
        // An exception stops the parsing where it happened and keeps what was filled before. If
        // the meanings fail, the normal and Bible levels are there but the bonus words are not;
        // the check in LoadingInfo then decides whether that is enough to play.
        Log::Error("{}", failure.what());
    }
    return parsed;
}

}  // namespace

void ControlLoading::Start() {
    const auto& keys = ControlConfig::Instance->gameConfig.analytics;
    // Stands before CheckInit, which logs an event on a first run.
    FlurryAnalyticsManager::Initialize(keys.iosKey, keys.androidKey);
    FileManager::InitPersistentDataPath();

    ControlLocalization& localization = *ControlLocalization::Instance;
    localization.InitLanguageInfo();
    const SystemLanguage language = localization.GetCanUseLanguage(DataManager::LoadLanguage());
    const bool isFirst = CheckInit(language);
    TransferFiles::CheckTransferFiles();

    Run(StartSceneLoading());
    Run(LoadConfigOnLine());
    // Safe after the routines have been started: the scene routine moves preloadData away only
    // once isLoadInfoComplete is set, and the job that sets it is not started until the next line.
    PreloadControlMainInfo(isFirst);
    LoadingInfo(language);

    localization.LoadLocalizationSprites(language);
    ControlTheme::Instance->Init();
    ControlNotification::Instance->LoadHintWord(language);
    GatherConsent();
}

// The record of normal level 0 marks the first run. It is written at once, so the starting items
// are given a single time and the next launch answers false. The user setup at the end runs on
// either path.
bool ControlLoading::CheckInit(SystemLanguage language) {
    const bool isFirst = DataManager::IsFirstEnterLevel(0, GameMode::Normal);
    if (isFirst) {
        DataManager::SaveFirstEnterLevel(0, GameMode::Normal);
        DataManager::DoSaveFirstInstallVersion();
        FlurryAnalyticsManager::LogPageLoading();
        const int items = ControlConfig::Instance->gameConfig.game.initialItem;
        DataManager::SaveResetCount(items);
        DataManager::SaveHintCount(items);
        DataManager::SaveMagnifierCount(items);
    }
    ContrastStrategy::InitUser(language);
    return isFirst;
}

void ControlLoading::PreloadControlMainInfo(bool isFirst) {
    preloadData.IsBuyAds = DataManager::LoadIsBuyAds();
    preloadData.IsFirst = isFirst;
    DataManager::SaveFirstOpenTime();
    preloadData.ChallengeInfo = DataManager::LoadDailyChallengeInfo();
}

void ControlLoading::LoadingInfo(SystemLanguage language) {
    const auto install = [this, language](ParsedContent parsed) {
        ControlLocalization::Instance->InitLanguage(language, std::move(parsed.localization));
        preloadData.LevelDatas = std::move(parsed.levels);
        // The flag stays false when the levels do not cover the language, so the scene routine
        // goes on waiting while the engine quits with a failure code.
        isLoadInfoComplete = preloadData.LevelDatas.Covers(LocalizationManager::Instance().LanguageInfo());
        if (isLoadInfoComplete) return;
        Log::Write(Log::Level::Error, MissingLevels(language));
        Engine::Current().Quit(EXIT_FAILURE);
    };
    // The capture is initialised on the calling thread, so the files are read before the job
    // starts and only the parsing is left to the worker.
    Jobs::Run(
        *this, {}, [texts = ReadContent(language)] { return Parse(texts); }, install);
}

std::string ControlLoading::MissingLevels(SystemLanguage language) {
    return fmt::format("The {} levels cannot be loaded; the game's resources are missing or damaged.", language);
}

Routine ControlLoading::LoadConfigOnLine() {
    const Device& device = Device::Current();
    const auto request = device.http.Get(device.contentServer + "/WordServer/quillmoor_config_new.json");
    const AsyncOperationWithTimeout download([&] { return request->IsDone(); }, configTimeout);
    co_await download.Finished();

    // Still unfinished here means that the time ran out. A request that ended in time but failed
    // falls to the next branch.
    if (!download.IsDone()) {
        Log::Error("Request timeout.");
    } else if (!request->Succeeded()) {
        // Having no server is the usual case, and no cause for alarm.
        Log::Write(device.contentServer.empty() ? Log::Level::Info : Log::Level::Error, request->Error());
    } else {
        preloadData.ConfigOnline = request->Body();
        LogManager::Log("Request success.", true);
    }
    // Set after a timeout or a failure too: start-up needs the download to be over, not to have
    // worked. ConfigOnline is then left unfilled, and ControlMain turns to its cached copy.
    isLoadConfigComplete = true;
}

Routine ControlLoading::StartSceneLoading() {
    canvasLoading->DoLoadingAnimation().SetLoops(Tween::forever).OnLoop(*this, [this] { CheckAllowSceneActivation(); });
    operation = Scene::LoadInBackground(buildMainScene);
    // Holds the loaded scene back until the closing round of the spinner releases it.
    operation->allowSceneActivation = false;

    co_await Until(
        [this] { return operation->progress >= SceneLoad::loaded && isLoadInfoComplete && isLoadConfigComplete; });
    // Moves everything out at once, so preloadData must be complete by now and nothing may write
    // to it afterwards.
    canvasLoading->PreloadData = std::move(preloadData);
    allowSceneActivation = true;
}

void ControlLoading::CheckAllowSceneActivation() {
    // Runs at the end of each spinner round and mostly finds the flag down. The exchange also
    // clears it, so the hand-over happens once.
    if (!std::exchange(allowSceneActivation, false)) return;
    // The endless spin has to go before the closing one starts, and the angle returns to 0 so that
    // the last round begins upright.
    KillTweens(*canvasLoading->rectLoading);
    canvasLoading->rectLoading->rotation = 0;
    canvasLoading->DoLoadingAnimation().OnComplete(*this, [this] {
        TestUtility::StartWatch(handOverWatch);
        operation->allowSceneActivation = true;
    });
}

// Start-up does not wait for this, as no completion flag depends on it. The form is asked for only
// after an update without error, and only while adverts may not yet be requested.
void ControlLoading::GatherConsent() {
    ConsentService& consent = Device::Current().consent;
    consent.Update({.underAgeOfConsent = false, .debugGeography = ConsentService::DebugGeography::EEA},
                   [&consent](const auto& error) {
                       if (!error && !consent.CanRequestAds()) consent.ShowFormIfRequired([](const auto&) {});
                   });
}

}  // namespace Quillmoor
