#pragma once

#include <string>

#include "base/DateTime.h"
#include "config/SystemLanguage.h"
#include "engine/scene/Component.h"

namespace Quillmoor {

/// Schedules the two daily reminders whenever the player leaves, and clears the notification area when they return.
/// It lives through every scene.
class ControlNotification : public Component {
public:
    static inline Ref<ControlNotification> Instance;

    void Init();

    bool NotificationEnable() const { return notificationEnable; }
    void SetNotificationEnable(bool isEnable);
    /// The word that the second reminder gives away; empty for no such reminder.
    const std::string& HintWord() const { return hintWord; }
    /// Saves it for the current language.
    void SetHintWord(std::string_view word);
    void LoadHintWord(SystemLanguage language);

    /// Schedules the reminders, counting from now.
    void InitNotification();
    /// Seconds until it is next the time of day at which the game was launched.
    double CalculateDelay() const;

private:
    void Awake() override;
    void Start() override { Init(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { InitNotification(); }

    bool notificationEnable = false;
    std::string hintWord;
    DateTime launchTime;
};

}  // namespace Quillmoor
