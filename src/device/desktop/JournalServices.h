#pragma once

#include "device/AnalyticsService.h"
#include "device/AttributionService.h"
#include "device/ConsentService.h"
#include "device/NotificationScheduler.h"
#include "device/RemoteFlags.h"
#include "device/desktop/Journal.h"

/// Stand-ins for the outside services. Each keeps a journal in the data folder and sends nothing anywhere.
namespace Quillmoor {

class DesktopBridge;

class JournalAnalytics final : public AnalyticsService {
public:
    explicit JournalAnalytics(const std::string& folder) : journal(folder + "/analytics.jsonl") {}

    void CheckReadiness(std::function<void(Status)> answer) override { answer(Status::Available); }
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override;

private:
    Journal journal;
};

/// Every install is organic. Like the real service, it says so on another thread.
class JournalAttribution final : public AttributionService {
public:
    JournalAttribution(const std::string& folder, DesktopBridge& bridge)
        : journal(folder + "/attribution.jsonl"), bridge(bridge) {}

    void Start(const Config& config) override;
    void TrackEvent(std::string_view eventToken) override;
    void GetAttribution(std::function<void(std::optional<Attribution>)> answer) override;

private:
    Journal journal;
    DesktopBridge& bridge;
};

/// No data leaves the desktop, so there is no form to show: asking for it settles the matter.
class JournalConsent final : public ConsentService {
public:
    explicit JournalConsent(const std::string& folder) : journal(folder + "/consent.jsonl") {}

    void Update(const Request& request, Answer answer) override;
    bool CanRequestAds() override { return settled; }
    void ShowFormIfRequired(Answer answer) override;

private:
    Journal journal;
    bool settled = false;
};

/// Fetches from remote-flags.json in the data folder, an object of booleans. Without that file no flag is set.
class JournalRemoteFlags final : public RemoteFlags {
public:
    explicit JournalRemoteFlags(const std::string& folder)
        : journal(folder + "/remote-flags.jsonl"), source(folder + "/remote-flags.json") {}

    void SetDefaults(Values values, Done done) override;
    void Fetch(double cacheAgeSeconds, Done done) override;
    FetchInfo LastFetch() override { return lastFetch; }
    void Activate(Done done) override;
    bool GetBool(std::string_view key) override;

private:
    FetchStatus ReadSource();

    Journal journal;
    std::string source;
    Values defaults;
    Values fetched;
    Values active;
    FetchInfo lastFetch;
};

/// Notes the reminders, and what the game asks to have cleared from the notification area.
class JournalNotifications final : public NotificationScheduler {
public:
    explicit JournalNotifications(const std::string& folder) : journal(folder + "/reminders.jsonl") {}

    void Schedule(const Request& request) override;
    void Cancel(std::optional<std::string> tag, int id);
    void CancelAll() { journal.Note("cancelAll"); }

private:
    Journal journal;
};

}  // namespace Quillmoor
