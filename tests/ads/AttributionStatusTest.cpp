/*
 * Checks how an install is classified from its attribution and the remote flags, and when the
 * update callback runs. The first test swaps in a service that answers late and reads the printed
 * status; the second breaks the flags file and then repairs it.
 */
#include "ads/AdvertFixture.h"
#include "ads/AttributionStatus.h"
#include "base/Disk.h"

namespace Quillmoor {
namespace {

using Attribution = AttributionService::Attribution;

/// Answers when the test says so, from another thread.
struct LateAttribution : AttributionService {
    void Start(const Config&) override {}
    void TrackEvent(std::string_view) override {}
    // Keeps the callback unanswered, so the test decides when the routine may go on.
    void GetAttribution(std::function<void(std::optional<Attribution>)> answer) override { pending = answer; }

    std::function<void(std::optional<Attribution>)> pending;
};

struct AttributionStatusTest : AdvertFixture {
    void SetFlags(std::string_view json) { Disk::Write(folder / "remote-flags.json", json); }
};

TEST_F(AttributionStatusTest, ClassifiesByNetworkCampaignAndFlags) {
    // "Summer IAP" turns iap on and "SummerIAP" does not, as IAP has to stand alone. An organic
    // install ignores its campaign, and "Tapjoy Rewards" is no offerwall. Either flag makes the
    // network "Google Ads", even for an organic install.
    const std::tuple<std::optional<Attribution>, const char*, const char*> cases[] = {
        {std::nullopt, "{}", "Organic, iaa: False, iap: False, offerwall: False"},
        {Attribution{"Organic", "Summer IAP"}, "{}", "Organic, iaa: False, iap: False, offerwall: False"},
        {Attribution{"Net", "Summer IAP"}, "{}", "Net, iaa: True, iap: True, offerwall: False"},
        {Attribution{"TapJoy", "SummerIAP"}, "{}", "TapJoy, iaa: True, iap: False, offerwall: True"},
        {Attribution{"Tapjoy Rewards"}, "{}", "Tapjoy Rewards, iaa: False, iap: False, offerwall: False"},
        {Attribution{"mistplay"}, R"({"fromIAAAD":true})", "Google Ads, iaa: True, iap: False, offerwall: False"},
        {Attribution{"Organic"}, R"({"fromIAPAD":true})", "Google Ads, iaa: False, iap: True, offerwall: False"},
    };
    for (const auto& [attribution, flags, expected] : cases) {
        SetFlags(flags);
        Launch();
        LateAttribution service;
        Device& d = phone->device.device();
        // The phone's device with the attribution service exchanged, current for as long as the
        // scope lives.
        Device device{d.dataFolder, d.systemLanguage, "",     d.preferences, d.java,        d.notifications,
                      d.analytics,  service,          d.http, d.consent,     d.remoteFlags, d.store};
        const DeviceScope scope(device);

        AttributionStatus status;
        const RunningRoutine running = owner->Run(status.intitializeAsync());
        phone->Wait(2);
        // Two seconds without an answer must not end the routine. By now it has also filled the
        // pending callback that the thread calls.
        EXPECT_TRUE(running.IsRunning());
        const std::jthread answering(service.pending, attribution);
        while (running.IsRunning()) phone->Frame();

        // Captures from here on, so the check sees what printStatus writes.
        const LogCapture printed;
        status.printStatus();
        EXPECT_TRUE(printed.Has(std::string("platform : ") + expected)) << expected;
    }
}

TEST_F(AttributionStatusTest, CallsBackOnlyAfterItsOwnSuccessfulFetch) {
    expectsProblems = true;
    Launch();
    AttributionStatus status;
    std::string called;

    SetFlags("broken");
    owner->Run(status.UpdateAttributioDataAsync([&] { called += "first"; }));
    phone->Wait(1);
    EXPECT_THAT(log.Problems(), testing::ElementsAre("FetchComplete was unsuccessful\nLastFetchStatus: Failure"));

    SetFlags("{}");
    owner->Run(status.UpdateAttributioDataAsync([&] { called += "second"; }));
    // No frame passes after Run, so the callback has to come at once. "first" is absent because
    // its fetch failed.
    EXPECT_EQ(called, "second") << "the attribution is not waited for again";
}

}  // namespace
}  // namespace Quillmoor
