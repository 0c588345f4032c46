/*
 * Books a reward reminder, and a hint reminder one day after it, when the game pauses or quits,
 * and cancels them on launch and on return. The switch and the hint word are held in memory and
 * written to the save when set. The launch time taken in Awake gives both reminders their time of
 * day.
 */
#include "services/ControlNotification.h"

#include "base/Sources.h"
#include "base/Strings.h"
#include "config/GameConfig.h"
#include "save/DataManager.h"
#include "services/LocalizationManager.h"
#include "util/PlatformUtility.h"

namespace Quillmoor {
namespace {

constexpr int rewardReminder = 1;
constexpr int hintReminder = 2;

}  // namespace

void ControlNotification::Awake() {
    Instance = this;
    node().SurviveSceneChange();
    PlatformUtility::CancelAndClearNotification();
    launchTime = Now();
}

void ControlNotification::Init() {
    // From here on the save layer can ask it for the language.
    LocalizationManager::Instance();
    notificationEnable = DataManager::LoadNotifications(GameConfig::Current().general.notificationsEnable);
}

void ControlNotification::SetNotificationEnable(bool isEnable) {
    notificationEnable = isEnable;
    DataManager::SaveNotifications(isEnable);
}

void ControlNotification::SetHintWord(std::string_view word) {
    hintWord = word;
    DataManager::SaveHintWord(hintWord, LocalizationManager::Instance().Language());
}

void ControlNotification::LoadHintWord(SystemLanguage language) {
    hintWord = DataManager::LoadHintWord(language);
}

void ControlNotification::OnApplicationPause(bool paused) {
    if (paused) {
        InitNotification();
    } else {
        PlatformUtility::CancelAndClearNotification();
    }
}

void ControlNotification::InitNotification() {
    // Cancelling first keeps a pause followed by a quit from booking the reminders twice, and it
    // also applies when the switch is off.
    PlatformUtility::CancelAndClearNotification();
    if (!notificationEnable) return;

    const LocalizationManager& texts = LocalizationManager::Instance();
    const double delay = CalculateDelay();
    PlatformUtility::SendNotification(rewardReminder, delay, texts.GetText("Message Reward"));
    if (hintWord.empty()) return;
    PlatformUtility::SendNotification(hintReminder, delay + DateTime::secondsPerDay,
                                      Format(texts.GetText("Message Hint"), hintWord));
}

double ControlNotification::CalculateDelay() const {
    const DateTime now = Now();
    // The launch time moves on by whole days until it is no longer past. Launched at 10:00 and
    // paused at 10:05, the reminder is due at 10:00 tomorrow, 86,100 seconds away.
    DateTime due = launchTime;
    while (now > due) due = due.AddDays(1);
    return due.SecondsSince(now);
}

}  // namespace Quillmoor
