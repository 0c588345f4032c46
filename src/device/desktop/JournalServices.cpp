/*
 * Answers the game's calls to outside services locally, and notes in a journal what would have
 * been sent. Consent and remote flags call back before they return, while attribution answers on
 * the bridge's callback thread. Remote flags pass through three sets: `Fetch` reads the source
 * file into `fetched`, `Activate` copies that to `active`, and `GetBool` looks in `active` before
 * `defaults`.
 */
#include "device/desktop/JournalServices.h"

#include <nlohmann/json.hpp>

#include "base/Disk.h"
#include "base/Sources.h"
#include "device/desktop/DesktopBridge.h"

namespace Quillmoor {

using Json = nlohmann::ordered_json;

void JournalAnalytics::LogEvent(std::string_view name) {
    journal.Note("event", {{"name", name}});
}

void JournalAnalytics::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    journal.Note("event", {{"name", name}, {"parameter", parameter}, {"value", value}});
}

void JournalAttribution::Start(const Config& config) {
    // The app token stays out of the journal: it is what lets a sender speak for the app.
    journal.Note("start", {{"environment", config.environment == Environment::Production ? "production" : "sandbox"}});
}

void JournalAttribution::TrackEvent(std::string_view eventToken) {
    journal.Note("event", {{"token", eventToken}});
}

void JournalAttribution::GetAttribution(std::function<void(std::optional<Attribution>)> answer) {
    // `answer` runs on another thread, perhaps before this call has returned.
    bridge.PostToCallbackThread([answer = std::move(answer)] { answer(Attribution{.network = "Organic"}); });
}

void JournalConsent::Update(const Request& request, Answer answer) {
    journal.Note("update", {{"underAgeOfConsent", request.underAgeOfConsent},
                            {"debugGeography", request.debugGeography == DebugGeography::EEA ? "EEA" : "Disabled"}});
    if (answer) answer(std::nullopt);
}

void JournalConsent::ShowFormIfRequired(Answer answer) {
    journal.Note("form", {{"required", false}});
    // Set before the answer, so that a callback that asks finds it settled.
    settled = true;
    if (answer) answer(std::nullopt);
}

void JournalRemoteFlags::SetDefaults(Values values, Done done) {
    defaults = std::move(values);
    journal.Note("defaults", {{"values", defaults}});
    if (done) done(true);
}

void JournalRemoteFlags::Fetch(double cacheAgeSeconds, Done done) {
    const double age = Now().SecondsSince(lastFetch.time);
    // With a cache age of 3600, a success 30 seconds old is kept and one 4000 seconds old is read
    // again. A failure is always retried, and so is a negative age, which a clock set back would
    // give.
    const bool fresh = lastFetch.status == FetchStatus::Success && age >= 0 && age < cacheAgeSeconds;
    if (!fresh) lastFetch = {ReadSource(), Now()};
    journal.Note("fetch", {{"status", ToString(lastFetch.status)}});
    if (done) done(true);
}

RemoteFlags::FetchStatus JournalRemoteFlags::ReadSource() {
    // When there is nothing to read, an empty object stands in and counts as a success without
    // flags. Text that is not JSON gives a discarded value instead of an exception, and fails the
    // object test. One member that is not a boolean fails the whole file, and `fetched` keeps its
    // earlier values.
    const auto flags = nlohmann::json::parse(Disk::Read(source).value_or("{}"), nullptr, false);
    if (!flags.is_object() || !std::ranges::all_of(flags, &nlohmann::json::is_boolean)) return FetchStatus::Failure;
    fetched = flags.get<Values>();
    return FetchStatus::Success;
}

void JournalRemoteFlags::Activate(Done done) {
    // This replaces the whole set, so a flag no longer in the source falls back to its default.
    active = fetched;
    journal.Note("activate", {{"values", active}});
    if (done) done(true);
}

bool JournalRemoteFlags::GetBool(std::string_view key) {
    for (const Values* values : {&active, &defaults}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return false;
}

void JournalNotifications::Schedule(const Request& request) {
    const Color tint = request.smallIconColor;
    journal.Note("schedule", {{"id", request.id},
                              {"due", Now().AddSeconds(request.delaySeconds).ToIso()},
                              {"title", request.title},
                              {"message", request.message},
                              {"ticker", request.ticker},
                              {"sound", request.sound},
                              {"vibrate", request.vibrate},
                              {"light", request.light},
                              {"smallIcon", request.smallIcon},
                              {"smallIconColor", {tint.r, tint.g, tint.b, tint.a}},
                              {"largeIcon", request.largeIcon}});
}

void JournalNotifications::Cancel(std::optional<std::string> tag, int id) {
    // Without a tag the line holds a JSON null, which keeps it apart from an empty tag.
    journal.Note("cancel", {{"tag", tag ? Json(*tag) : Json()}, {"id", id}});
}

}  // namespace Quillmoor
