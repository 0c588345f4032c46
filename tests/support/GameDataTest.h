/*
 * Gives each test its own temporary data folder, a clock that moves only on request and a running
 * engine. The device is the desktop one with its preferences, notifications and analytics replaced
 * by versions that a test can limit or inspect. Tests add components with Add, let time pass with
 * RunFrames and choose the mode, day and language with Play and Speak. The members depend on each
 * other, so the order in which they are declared matters.
 */
#pragma once

#include <gmock/gmock.h>

#include "base/Disk.h"
#include "base/Sources.h"
#include "config/ControlConfig.h"
#include "device/desktop/DesktopDevice.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "save/FileManager.h"
#include "save/SaveContext.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace Quillmoor {

/// Keeps what would be sent, as "name" or "name parameter=value".
struct RecordedAnalytics : AnalyticsService {
    // Holds the answer back until a test gives it, as a real service would reply later. It is
    // empty until readiness has been asked for.
    std::function<void(Status)> answerReadiness;
    std::vector<std::string> events;

    void CheckReadiness(std::function<void(Status)> answer) override { answerReadiness = std::move(answer); }
    void LogEvent(std::string_view name) override { events.emplace_back(name); }
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override {
        events.push_back(fmt::format("{} {}={}", name, parameter, value));
    }

    // Returns the events so far and starts a new list, so a test can check one stage at a time.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

struct RecordedNotifications : NotificationScheduler {
    std::vector<Request> requests;

    void Schedule(const Request& request) override { requests.push_back(request); }
};

/// A real store whose disk fills up after so many changes.
struct FillingPreferences : Preferences {
    Preferences& store;
    // The number of writes still accepted. The default is so large that it has no effect unless a
    // test lowers it.
    int room = std::numeric_limits<int>::max();

    explicit FillingPreferences(Preferences& store) : store(store) {}

    std::optional<int> GetInt(std::string_view key) override { return store.GetInt(key); }
    std::optional<std::string> GetString(std::string_view key) override { return store.GetString(key); }
    std::optional<float> GetFloat(std::string_view key) override { return store.GetFloat(key); }
    bool HasKey(std::string_view key) override { return store.HasKey(key); }
    // The room is checked first, so a refused write does not reach the store. With room 2, two
    // writes pass and the third returns false. Floats and strings draw on the same count.
    bool SetInt(std::string_view key, int value) override { return room-- > 0 && store.SetInt(key, value); }
    bool SetFloat(std::string_view key, float value) override { return room-- > 0 && store.SetFloat(key, value); }
    bool SetString(std::string_view key, std::string_view value) override {
        return room-- > 0 && store.SetString(key, value);
    }
    // Deleting takes no room, so clearing old keys still works when writes are refused.
    bool DeleteKey(std::string_view key) override { return store.DeleteKey(key); }
    void BeginBatch() override { store.BeginBatch(); }
    bool EndBatch() override { return store.EndBatch(); }
};

/// A fresh install on a French phone in Thailand, on 14 March 2026 at 10:00: the engine, the packaged resources and
/// the configuration, and no screens.
class GameDataTest : public testing::Test {
protected:
    // Runs after all the members below exist and before the constructors of derived fixtures,
    // which can therefore rely on the configuration and the data path.
    GameDataTest() {
        Add<ControlConfig>();
        FileManager::InitPersistentDataPath();
    }

    template <class T>
    static T& Add() {
        // Puts each component on a new node of its own, so several of the same type can live side
        // by side.
        return Scene::Root().AddChild("Test").Add<T>();
    }

    void RunFrames(int count) {
        for (; count > 0; --count) {
            // The clock and the engine move by the same sixtieth of a second, clock first, so the
            // frame already sees the new time.
            clock.Advance(1.0 / 60);
            engine.Step(1.0 / 60);
        }
    }

    /// What the application controller would hand down.
    static void Play(GameMode mode, int day = 0) {
        // Captured by value, as the functions are called long after this one has returned.
        SaveContext::Current().mode = [mode] { return mode; };
        SaveContext::Current().dailyChallengeDay = [day] { return day; };
    }

    static void Speak(SystemLanguage language) {
        SaveContext::Current().language = [language] { return language; };
    }

    /// A file of the data folder.
    std::optional<std::string> File(std::string_view name) const { return Disk::Read(folder / name); }

    // Members are built from here downwards and destroyed in reverse. The folder comes first so
    // that it outlives the stores and the engine that use it.
    TempFolder folder;
    ManualClock clock;
    Sources sources{clock, 1};
    std::vector<std::string> toasts;
    DesktopDevice desktop{{.dataFolder = folder.path(),
                           .language = "French",
                           .country = "th",
                           .installedApps = {"com.example.other"},
                           .showToast = [this](const std::string& message) { toasts.push_back(message); }}};
    // Wraps the desktop's real store by reference, so what is written here still ends up in the
    // database file.
    FillingPreferences preferences{desktop.device().preferences};
    RecordedAnalytics analytics;
    RecordedNotifications notifications;
    Device device{.dataFolder = folder.path(),
                  .systemLanguage = desktop.device().systemLanguage,
                  .preferences = preferences,
                  .java = desktop.device().java,
                  .notifications = notifications,
                  .analytics = analytics,
                  .attribution = desktop.device().attribution,
                  .http = desktop.device().http,
                  .consent = desktop.device().consent,
                  .remoteFlags = desktop.device().remoteFlags,
                  .store = desktop.device().store};
    DeviceScope scope{device};
    // Declared last, so it starts with the device in place and is gone before the device is.
    Engine engine;
};

}  // namespace Quillmoor
