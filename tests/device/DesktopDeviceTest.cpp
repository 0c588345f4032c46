#include <gmock/gmock.h>

#include "base/Disk.h"
#include "base/Sources.h"
#include "device/desktop/DesktopDevice.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace Quillmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct DesktopDeviceTest : testing::Test {
    std::string JournalText(const std::string& name) const {
        return Disk::Read(folder / ("data/" + name + ".jsonl")).value_or("");
    }

    // Members are built in this order and destroyed in reverse. The clock, the folder and the
    // toast list must therefore come before the device that uses them, and the references below
    // can be taken only once it exists.
    ManualClock clock;
    Sources sources{clock, 1};
    TempFolder folder;
    std::vector<std::string> toasts;
    DesktopDevice desktop{{.dataFolder = folder / "data",
                           .country = "TH",
                           .server = "",
                           .installedApps = {"com.example.other"},
                           .showToast = [this](const std::string& message) { toasts.push_back(message); }}};
    Device& device = Device::Current();
    DesktopBridge& java = desktop.bridge();
};

TEST_F(DesktopDeviceTest, AndroidAnswersAboutTheCountryAndThePackages) {
    const JavaRef activity = java.CurrentActivity();
    const JavaValue telephony = java.FindClass("android.content.Context")->Field("TELEPHONY_SERVICE");
    // Android gives the network's country in lower case, so the configured "TH" comes back as
    // "th".
    EXPECT_EQ(activity->Call("getSystemService", telephony)->Call("getNetworkCountryIso").AsString(), "th");
    EXPECT_TRUE(activity->Call("getSystemService", "other").IsNull());

    const JavaValue packages = activity->Call("getPackageManager");
    EXPECT_EQ(packages->Call("getPackageInfo", activity->Call("getPackageName"), 0)->Field("versionCode").AsInt(),
              BuildSettings::versionCode);
    EXPECT_FALSE(packages->Call("getLaunchIntentForPackage", "com.example.other").IsNull());
    EXPECT_TRUE(packages->Call("getLaunchIntentForPackage", "com.example.absent").IsNull());
    // An absent package is answered with null when asked for its launch intent, but with an
    // exception when asked for its information.
    EXPECT_THROW(packages->Call("getPackageInfo", "com.example.absent", 1), JavaException);
    // A call whose arguments match no method throws as well.
    EXPECT_THROW(packages->Call("getPackageInfo"), JavaException);
    EXPECT_THROW(java.FindClass("com.example.Absent"), JavaException);

    const JavaRef map = java.New("java.util.HashMap");
    map->Call("put", "level", 3);
    EXPECT_EQ(map->Call("get", "level").AsInt(), 3);
}

TEST_F(DesktopDeviceTest, AToastGoesByTheUiThreadAndArrivesInPoll) {
    const auto toast = [&] {
        const JavaRef type = java.FindClass("android.widget.Toast");
        const JavaValue context = java.CurrentActivity()->Call("getApplicationContext");
        type->Call("makeText", context, java.New("java.lang.String", "Hello"), type->Field("LENGTH_SHORT"))
            ->Call("show");
    };
    // On the test's thread the toast is refused, as it must be made on the UI thread.
    EXPECT_THROW(toast(), JavaException);
    java.RunOnUiThread(toast);
    desktop.Drain();
    // Drain has finished the UI thread's work, yet the message waits for Poll, which hands it over
    // on the calling thread. The second Poll must not repeat it.
    EXPECT_TRUE(toasts.empty());
    desktop.Poll();
    desktop.Poll();
    EXPECT_THAT(toasts, ElementsAre("Hello"));
}

TEST_F(DesktopDeviceTest, DrainOutlastsThreadsThatPostToEachOtherOrThrow) {
    const LogCapture log;
    int rallies = 0;
    std::function<void()> serve = [&] {
        EXPECT_FALSE(java.IsUiThread());
        java.RunOnUiThread([&] {
            // On the UI thread itself, a runnable runs at once.
            java.RunOnUiThread([&] { rallies += java.IsUiThread(); });
            if (rallies < 200) java.PostToCallbackThread(serve);
            // Thrown after the next round has been posted, so each round fails and is logged
            // without breaking the chain.
            throw JavaException("Out");
        });
    };
    java.PostToCallbackThread(serve);
    desktop.Drain();
    EXPECT_EQ(rallies, 200);
    EXPECT_EQ(log.Count("Out"), 200);
}

TEST_F(DesktopDeviceTest, TasksQueuedAtTheEndStillFindTheirDevice) {
    int found = 0;
    {
        DesktopDevice inner({.dataFolder = folder / "inner", .language = "Thai"});
        for (int task = 0; task < 100; ++task) {
            // Many of these are still queued when the block ends, so the destructor must finish
            // them while the inner device is the current one. The language tells it from the
            // fixture's device.
            inner.bridge().PostToUiThread([&] { found += Device::Current().systemLanguage == "Thai"; });
        }
    }
    EXPECT_EQ(found, 100);
}

TEST_F(DesktopDeviceTest, TheServicesKeepJournals) {
    device.analytics.LogEvent("Start");
    // A line break and a quote have to be escaped to keep one record on one line, and the invalid
    // byte becomes the replacement character.
    device.analytics.LogEvent("Level", "word", "a\n\"\xff");
    EXPECT_EQ(JournalText("analytics"), R"({"time":"2026-03-14T10:00:00","action":"event","name":"Start"}
{"time":"2026-03-14T10:00:00","action":"event","name":"Level","parameter":"word","value":"a\n\"�"}
)");

    device.notifications.Schedule({.id = 2, .delaySeconds = 3600});
    const JavaValue notifications = java.CurrentActivity()->Call("getSystemService", "notification");
    // Without a tag, the journal records null in its place.
    notifications->Call("cancel", 1);
    notifications->Call("cancel", "daily", 2);
    notifications->Call("cancelAll");
    for (auto text : {R"("id":2,"due":"2026-03-14T11:00:00")", R"(null,"id":1)", R"("daily","id":2)", "cancelAll"}) {
        EXPECT_THAT(JournalText("reminders"), HasSubstr(text));
    }

    std::string network;
    // The app token must not appear in the journal, whereas the event's token must.
    device.attribution.Start({.appToken = "secret"});
    device.attribution.TrackEvent("abc");
    device.attribution.GetAttribution([&](auto attribution) { network = attribution.value().network; });
    desktop.Drain();
    EXPECT_EQ(network, "Organic");
    EXPECT_THAT(JournalText("attribution"), AllOf(HasSubstr("abc"), Not(HasSubstr("secret"))));

    device.consent.Update({.debugGeography = ConsentService::DebugGeography::EEA}, [&](auto error) {
        if (!error && !device.consent.CanRequestAds()) device.consent.ShowFormIfRequired({});
    });
    // No Drain comes before this check, so the update and the form must both have answered by the
    // time Update returns.
    EXPECT_TRUE(device.consent.CanRequestAds());
    EXPECT_THAT(JournalText("consent"), AllOf(HasSubstr("EEA"), HasSubstr("form")));
}

TEST_F(DesktopDeviceTest, RemoteFlagsCountOnceActivatedAndOutliveAFailedFetch) {
    RemoteFlags& flags = device.remoteFlags;
    flags.SetDefaults({{"a", false}, {"b", true}}, {});
    Disk::Write(folder / "data/remote-flags.json", R"({"a":true})");
    flags.Fetch(0, {});
    // A fetched value has no effect until Activate. After that "a" comes from the file, "b" from
    // the defaults, and the unknown "c" is false.
    EXPECT_FALSE(flags.GetBool("a"));
    flags.Activate({});
    EXPECT_TRUE(flags.GetBool("a") && flags.GetBool("b") && !flags.GetBool("c"));

    Disk::Write(folder / "data/remote-flags.json", R"({"a":0})");
    // The clock has not moved, so an age of up to 60 still accepts the earlier fetch and the
    // changed file is not read. An age of 0 forces a read, which fails because 0 is not a boolean.
    flags.Fetch(60, {});
    EXPECT_EQ(flags.LastFetch().status, RemoteFlags::FetchStatus::Success);
    flags.Fetch(0, {});
    EXPECT_EQ(flags.LastFetch().status, RemoteFlags::FetchStatus::Failure);
    flags.Activate({});
    EXPECT_TRUE(flags.GetBool("a"));
    EXPECT_THAT(JournalText("remote-flags"), HasSubstr("Failure"));
}

TEST_F(DesktopDeviceTest, WithoutAWritableFolderTheGameRunsOnAndSaysSo) {
    const LogCapture log;
    Disk::Write(folder / "file", "");
    // The parent of the data folder is an ordinary file, so the folder cannot be created.
    DesktopDevice homeless({.dataFolder = folder / "file/data"});
    Device& inner = homeless.device();

    // The result tells that nothing was saved, but the value still holds for this run.
    EXPECT_FALSE(inner.preferences.SetInt("coins", 5));
    EXPECT_EQ(inner.preferences.GetInt("coins"), 5);
    inner.analytics.LogEvent("One");
    inner.analytics.LogEvent("Two");
    // Two events fail to be written, but the journal complains only once.
    EXPECT_EQ(log.Count("analytics.jsonl"), 1);
    EXPECT_TRUE(log.Has("Preferences will not be kept"));
}

TEST(DesktopOptions, DefaultsComeFromTheEnvironment) {
    // Country, encoding and modifier are cut off before the language is looked up; "C" names none
    // and gives English.
    const std::pair<const char*, const char*> locales[] = {
        {"fr_CA.UTF-8", "French"}, {"th_TH", "Thai"}, {"de@euro", "German"}, {"C.UTF-8", "English"}};
    for (const auto& [locale, language] : locales) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(DesktopOptions().language, language);
    }

    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(DesktopOptions().dataFolder, "/data/quillmoor");
    // A relative path is ignored in favour of the usual folder under the home directory. The
    // variables set here stay set for the rest of the process.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_THAT(DesktopOptions().dataFolder, testing::EndsWith("/.local/share/quillmoor"));
}

}  // namespace
}  // namespace Quillmoor
