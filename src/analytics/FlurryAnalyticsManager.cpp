/*
 * Queues analytics events until the service reports that it is available, then sends them in the
 * order they were logged. `Initialize` must come first, because `Log` refuses events before it.
 * After that, both a new event and a readiness report drain the queue. Level milestones take a
 * second path: `AdjustStrategy` judges them, and an earned one also goes to the attribution
 * service.
 */
#include "analytics/FlurryAnalyticsManager.h"

#include <deque>

#include "analytics/AdjustStrategy.h"
#include "base/BuildSettings.h"
#include "base/LogManager.h"
#include "base/PerLaunch.h"
#include "base/Strings.h"
#include "device/AnalyticsService.h"
#include "device/AttributionService.h"
#include "device/Device.h"
#include "save/DataManager.h"

namespace Quillmoor::FlurryAnalyticsManager {
namespace {

/// Milestones mean nothing for installs that began before the counting did.
constexpr int lastVersionWithoutMilestones = 30;

struct EventData {
    std::string name;
    // Key and value travel together, so an event has both or neither.
    std::optional<std::pair<std::string, std::string>> parameter;
};

struct State {
    std::deque<EventData> eventDataQueue;
    bool isAvailable = false;
    bool isInitialized = false;
};
PerLaunch<State> state;

void Send(const EventData& event) {
    AnalyticsService& service = Device::Current().analytics;
    if (event.parameter) {
        const auto& [key, value] = *event.parameter;
        service.LogEvent(event.name, key, value);
        LogManager::Log(fmt::format("Event name: {}, Param name: {}, Param value: {}", event.name, key, value));
    } else {
        service.LogEvent(event.name);
        LogManager::Log("Event name: " + event.name);
    }
}

void Drain() {
    while (state->isAvailable && !state->eventDataQueue.empty()) {
        // Taken off the queue before it is sent, so an event logged during the sending cannot make
        // this one go out twice.
        const EventData event = std::move(state->eventDataQueue.front());
        state->eventDataQueue.pop_front();
        Send(event);
    }
}

void OnReadiness(AnalyticsService::Status status) {
    state->isAvailable = status == AnalyticsService::Status::Available;
    Log::Write(state->isAvailable ? Log::Level::Info : Log::Level::Error,
               fmt::format("Analytics status: {}", ToString(status)));
    // Sends what gathered while the check was running. With any other status the loop ends at once
    // and the events stay queued.
    Drain();
}

}  // namespace

void Initialize(std::string_view /*iosKey*/, std::string_view /*androidKey*/) {
    // A second call changes nothing, so attribution is started once a launch.
    if (state->isInitialized) return Log::Error("FlurryAnalyticsManager initialized.");
    Device::Current().analytics.CheckReadiness(OnReadiness);
    Device::Current().attribution.Start({std::string(BuildSettings::attributionAppToken),
                                         AttributionService::Environment::Production,
                                         AttributionService::LogLevel::Verbose});
    state->isInitialized = true;
}

void Log(std::string_view eventName, std::optional<std::string_view> paramKey,
         std::optional<std::string_view> paramValue) {
    if (!state->isInitialized) return Log::Error("FlurryAnalyticsManager uninitialized.\nEventName: {}", eventName);
    EventData event{.name = std::string(eventName)};
    // A key without a value, or a value without a key, is dropped, and the event goes out bare.
    if (paramKey && paramValue) event.parameter.emplace(*paramKey, *paramValue);
    // Even an event that could go at once passes through the queue, so it cannot overtake older
    // ones.
    state->eventDataQueue.push_back(std::move(event));
    Drain();
}

void LogAdjustLevelComplete(SystemLanguage language, int level) {
    // Inclusive: a first install at version 30 is left out, and 31 is the first that counts.
    if (DataManager::LoadFirstInstallVersion() <= lastVersionWithoutMilestones) return;
    const auto milestone = AdjustStrategy::MilestoneAt(level);
    // Leaves early for a level that is no milestone or is already closed, so replaying it reports
    // nothing.
    if (!milestone || AdjustStrategy::IsLogComplete(level)) return;

    std::string message;
    const bool isEarned = AdjustStrategy::CheckEvent(language, level, message);
    LogAdjustStatus(milestone->eventName, isEarned);
    if (isEarned) {
        LogAdjustEvent(milestone->eventName, milestone->token);
    } else {
        LogMaybeCheat(milestone->eventName, message);
    }
    // Closes the milestone whether it was earned or not, so each is judged once: reaching level 14
    // with 9 passes counted reports a shortfall, and later passes do not reopen it. This must
    // follow `CheckEvent`, since it clears the counts that are read there.
    AdjustStrategy::LogComplete(level);
}

void LogAdjustEvent(std::string_view eventName, std::string_view eventId) {
    // Goes straight to attribution, without waiting for the analytics queue.
    Device::Current().attribution.TrackEvent(eventId);
    LogManager::Log(fmt::format("Adjust: {}", eventName));
}

}  // namespace Quillmoor::FlurryAnalyticsManager
