/*
 * Sets up the application controller and keeps its coins and remote configuration. Awake takes the
 * level content out of the loading canvas's preload data, and Start then takes the rest and leaves
 * an empty record behind, so the two must run in that order. Coins change either at once through
 * SetGold, or in two steps through SendGold and LandGold. What is saved is the sum of the counter
 * and the coins in flight.
 */
#include "shell/ControlMain.h"

#include "analytics/FlurryAnalyticsManager.h"
#include "config/ControlConfig.h"
#include "engine/Engine.h"
#include "menus/home/CanvasMain.h"
#include "menus/themes/CanvasTheme.h"
#include "save/DataManager.h"
#include "save/SaveContext.h"
#include "services/ControlLocalization.h"
#include "services/ControlNotification.h"
#include "services/ControlSound.h"
#include "services/ControlTheme.h"
#include "services/LocalizationManager.h"
#include "shell/CanvasLoading.h"
#include "shell/ControlInput.h"
#include "ui/chrome/CanvasBackground.h"
#include "ui/chrome/CanvasButtonShop.h"
#include "ui/popup/CanvasPopBox.h"
#include "util/Json.h"

namespace Quillmoor {

using ConfigOnlineParse::Document;

ControlMain::ControlMain() : configOnline(std::make_unique<Document>()) {}

// Defined here because the header only forward-declares the JSON type, and the unique_ptr needs
// the complete type to delete the document.
ControlMain::~ControlMain() = default;

void ControlMain::Awake() {
    Instance = this;
    const auto& general = ControlConfig::Instance->gameConfig.general;
    Engine::Current().targetFrameRate = general.fps;
    ControlInput::SetMultiTouchEnabled(general.multiTouch);
    ControlInput::OnEscape().Subscribe(*this, [this] { EscapeHandler(); });
    HandDown();
    DataManager::SaveLanguage();
    levelDatas = std::move(CanvasLoading::Instance->PreloadData.LevelDatas);
}

void ControlMain::Start() {
    const PreloadData preloadData = std::exchange(CanvasLoading::Instance->PreloadData, {});
    ControlLocalization::Instance->OnLanguageChange.Subscribe(
        *this, [this](const auto& info) { LanguageChangeHandler(info); });
    LoadUnlockData(LocalizationManager::Instance().Language());
    InitConfigOnline(preloadData.ConfigOnline);
    isBuyAds = preloadData.IsBuyAds;
    isFirst = preloadData.IsFirst;
    if (isFirst) FlurryAnalyticsManager::LogPageGame();

    gold = std::max(DataManager::LoadGold(), 0);
    CanvasButtonShop::Instance->SetGold(gold);
    challengeInfo = preloadData.ChallengeInfo;
    RefreshDailyChallenge();
    CanvasBackground::Instance->Display();
}

/// What the layers below need of this one.
void ControlMain::HandDown() {
    // These callbacks look up Instance and its fields when they are called, so they answer the
    // mode and the day of that moment, not those of start-up.
    SaveContext::Current().mode = [] { return Instance->gameMode; };
    SaveContext::Current().dailyChallengeDay = [] { return Instance->challengeDay; };

    auto& checkout = ControlTheme::Instance->checkout;
    checkout.getGold = [] { return Instance->GetGold(); };
    checkout.pay = [](int price) { Instance->Pay(price); };
    checkout.showShop = [] { Instance->ShowCanvasShop(); };
    checkout.keepPreview = [] { CanvasTheme::Instance->SetIsUnlockPreview(true); };
    checkout.canvasBack = [] { Instance->CanvasBack(); };
    checkout.showUnlockDialog = [] { CanvasPopBox::Instance->ShowPopBox(PopBoxEnum::ThemeUnlock); };
}

void ControlMain::InitConfigOnline(const std::string& downloaded) {
    *configOnline = ConfigOnlineParse::Parse(downloaded);
    // Only a download that parses to a JSON object replaces the cache. Anything else leaves the
    // stored copy alone and reads that instead.
    if (configOnline->is_object()) {
        DataManager::SaveData(FileManager::Prefs::configOnLineCache, downloaded);
    } else {
        *configOnline =
            ConfigOnlineParse::Parse(DataManager::LoadData(FileManager::Prefs::configOnLineCache, std::string()));
    }
}

void ControlMain::LanguageChangeHandler(const LanguageInfo& info) {
    LoadUnlockData(info.language);
    ControlNotification::Instance->LoadHintWord(info.language);
    LoadLevelDatas();
    // Needs the new unlock data and the new levels loaded above, since it uses the one as an index
    // into the other's tips.
    ShowFrontierAtHome();
    CanvasMain::Instance->RefreshLocalizations();
    CheckBanner();
    DataManager::SaveLanguage();
}

void ControlMain::EnterControlCanvas() {
    // Goes through BaseState so that a repeated call keeps the parked screen. With Game parked and
    // an overlay up, it parks Game again and not ControlCanvas.
    canvasStateSave = BaseState();
    canvasState = ControlCanvasState::ControlCanvas;
}

namespace {

// Callers add in long long, so the sum cannot overflow before it is clamped. A balance of 30 less
// 50 comes in as -20 and ends as 0.
int ClampGold(long long amount) {
    return static_cast<int>(std::clamp<long long>(amount, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void ControlMain::SetGold(long long amount) {
    gold = ClampGold(amount);
    CanvasButtonShop::Instance->SetGold(gold);
    SaveGold();
}

void ControlMain::SendGold(int amount) {
    // Saved before the coins arrive. With 100 on the counter and 20 sent, the save holds 120 while
    // the counter still shows 100; landing them gives 120 and 0, the same sum, and needs no
    // further save.
    goldOnTheWay = ClampGold(static_cast<long long>(goldOnTheWay) + amount);
    SaveGold();
}

/// Moves coins from the air to the counter; the saved balance held them all along.
void ControlMain::LandGold(int amount) {
    // No more can land than is in flight: landing 30 with 20 on the way moves 20.
    amount = std::min(amount, goldOnTheWay);
    goldOnTheWay -= amount;
    gold = ClampGold(static_cast<long long>(gold) + amount);
    // On the way out the counter may have gone first.
    if (CanvasButtonShop::Instance) CanvasButtonShop::Instance->SetGold(gold);
}

void ControlMain::SaveGold() const {
    DataManager::SaveGold(ClampGold(static_cast<long long>(gold) + goldOnTheWay));
}

void ControlMain::PlaySoundClick() {
    ControlSound::Instance->PlayClick();
}

}  // namespace Quillmoor
