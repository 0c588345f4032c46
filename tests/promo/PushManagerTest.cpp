/*
 * Launches the promotion manager on a simulated phone against a loopback channel, and checks which
 * apps it shows, what it downloads and what it reports. A test lists apps, publishes the
 * configuration, launches, and then pushes to see the panel's cells. Launching again stands for a
 * restart of the game: the phone and the manager are new, but the data folder and the server stay,
 * so earlier downloads and the journal carry over. The last tests feed the configuration parser
 * and the picture decoder directly.
 */
#include <gmock/gmock.h>
#include <webp/encode.h>

#include "ads/Phone.h"
#include "analytics/FlurryAnalyticsManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "promo/Channel.h"
#include "promo/DownloadedPicture.h"
#include "promo/PushManager.h"
#include "promo/PushPanelCtrl.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace Quillmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Promotion : testing::Test {
    /// Starts a manager as the game does, and lets its first pass end.
    void Launch(const std::function<void()>& adjust = [] {}) {
        // Replaces the phone of an earlier launch. This has to come first, as the manager made
        // below lives in the new phone's scene.
        phone.emplace(options);
        FlurryAnalyticsManager::Initialize("", "");
        manager = PushManager::prefab.Instantiate<PushManager>(Scene::Root());
        manager->SetChannel("CrossPromote_Quillmoor");
        manager->appPackageName = BuildSettings::packageName;
        manager->eliminateSelf = manager->singleScene = true;
        manager->canvas = Scene::Root();
        manager->ShowMode = ShowMode::Custom;
        // Runs after the defaults and before any time passes, so a test can override a setting
        // ahead of the first pass.
        adjust();
        EXPECT_EQ(manager->Push(), -1) << "nothing is loaded yet";
        // Time moves in half seconds until no request is open, then half a second more so that the
        // last answers can be taken in.
        do phone->Wait(0.5);
        while (phone->device.HasOpenRequests());
        phone->Wait(0.5);
    }

    // Adds to what is already listed; nothing is removed. A test that wants a fresh list has to
    // clear the configuration first.
    void Publish(std::initializer_list<const char*> packages) {
        for (const char* package : packages) channel.List(package);
        channel.Publish();
    }

    // Precondition: the panel exists in the current scene, as the result of the search is used
    // without a check.
    PushPanelCtrl& Panel() { return *Scene::Root().GetInChildren<PushPanelCtrl>(); }

    /// Pushes, and answers the packages that are on the screen.
    std::vector<std::string> Pushed() {
        std::vector<std::string> packages;
        // A negative answer means that nothing was shown, and the panel may still hold older
        // cells, so the names are not read then.
        if (manager->Push() < 0) return packages;
        phone->Frame();
        for (const Node* cell : Panel().ContentList().node().Children()) packages.push_back(cell->name);
        return packages;
    }

    // The order of these members matters. The options read the folder and the server's address, so
    // both come first. The phone and the manager come last and are destroyed while the server
    // still runs.
    Channel channel;
    TempFolder folder;
    DesktopOptions options{.dataFolder = folder.path(), .server = channel.Address()};
    std::optional<Phone> phone;
    Ref<PushManager> manager;
};

TEST_F(Promotion, FetchesOnlyPicturesThatAreMissingOrOfAnotherLength) {
    Publish({"a.one", "a.two", "com.example.quillmoor"});
    Launch();
    EXPECT_THAT(Pushed(), ElementsAre("a.one", "a.two"));

    // Listing a.two one byte longer than its stored copy makes the copy look outdated, so it is
    // fetched a second time while a.one stays at one request. The game's own package is never
    // fetched.
    channel.config["PushList"][1]["assetSize"] = channel.config["PushList"][1]["assetSize"].get<int>() + 1;
    channel.Publish();
    Launch();
    EXPECT_EQ(channel.Hits(Channel::folder + "a.one"), 1);
    EXPECT_EQ(channel.Hits(Channel::folder + "a.two"), 2);
    EXPECT_EQ(channel.Hits(Channel::folder + "com.example.quillmoor"), 0);
    phone->Wait(100);
    EXPECT_EQ(channel.Hits(Channel::configPath), 2) << "a pass that went well is not repeated";
}

// The server has no configuration at first, so the first pass fails and a retry is due. The waits
// show that it comes later than 43 seconds after the launch and within the next 10.
TEST_F(Promotion, RetriesFiveTimesAndTakesWhatComesLate) {
    Launch();
    EXPECT_THAT(Pushed(), IsEmpty()) << "the packaged list is empty";
    phone->Wait(43);
    EXPECT_EQ(channel.Hits(Channel::configPath), 1);

    // An app with an empty picture keeps the passes from ending well, so retries go on even after
    // a.one has arrived. One first request and five retries make 6, and the long wait shows that
    // no seventh follows.
    channel.List("a.broken", "");
    Publish({"a.one"});
    phone->Wait(10);
    EXPECT_THAT(Pushed(), ElementsAre("a.one"));
    phone->Wait(400);
    EXPECT_EQ(channel.Hits(Channel::configPath), 6);
}

TEST_F(Promotion, BadDownloadsNeverReplaceGoodCopies) {
    Publish({"a.one"});
    Launch();

    channel.config.clear();
    // The listed length is that of the sign-in page itself, so the length agrees and the contents
    // alone can give the download away. The good copy has to stay on the disk and on the screen.
    channel.List("a.one", "<html>Sign in to this network</html>");
    channel.Publish();
    Launch();
    EXPECT_THAT(Pushed(), ElementsAre("a.one"));

    // Texts that must not displace the stored configuration: empty, not JSON, cut off, a list of
    // the wrong type, nested 50,000 deep, and well formed but 1,048,578 bytes long, two more than
    // a mebibyte.
    for (const std::string& text :
         std::vector<std::string>{"", "<html>", R"({"PushList":[{"packageName":"a.t)", R"({"PushList":7})",
                                  std::string(50'000, '['), "{" + std::string(1 << 20, ' ') + "}"}) {
        channel.Serve(Channel::configPath, text);
        Launch();
        EXPECT_THAT(Pushed(), ElementsAre("a.one")) << text.substr(0, 40);
    }

    // The request now hangs instead of failing. The launch ends once the manager gives up, at
    // about 5 seconds of game time, and the tolerance covers the half-second steps of the launch.
    channel.Stall(Channel::configPath);
    Launch([&] { phone->serverFrame = {}; });
    EXPECT_NEAR(GameTime::Now(), 5, 0.6);
    EXPECT_THAT(Pushed(), ElementsAre("a.one"));
}

TEST_F(Promotion, LeavesOutInstalledAppsAndReportsANewInstallOnce) {
    // The reference points into the list and is used at once, because listing another app may move
    // the entries.
    channel.List("a.always")["PushMode_Install"] = true;
    Publish({"a.old", "a.new", "a.other"});
    options.installedApps = {"a.always", "a.old"};
    Launch();
    EXPECT_THAT(Pushed(), ElementsAre("a.always", "a.new", "a.other"));

    // Installing a.new takes it off the panel and is reported once over two launches. In the third
    // launch nothing is installed, yet a.old and a.new stay away, so an app once seen installed is
    // remembered. a.old was there from the start and is not reported.
    for (const auto& installed : std::vector<std::vector<std::string>>{{"a.new"}, {"a.new"}, {}}) {
        options.installedApps = installed;
        Launch();
        EXPECT_THAT(Pushed(), ElementsAre("a.always", "a.other"));
    }
    EXPECT_THAT(PushEvents(folder.path()), ElementsAre("PushInstalled a.new"));

    // Set for the whole configuration instead of one app, the mode lets installed apps in again,
    // so all four are shown.
    channel.config["PushMode_Install"] = true;
    channel.Publish();
    Launch();
    EXPECT_EQ(manager->Push(), 4);
}

TEST_F(Promotion, NeedsMoreCellsThanTheMinimumAndPacesItsReports) {
    // Two apps against a minimum of 2 are not enough; there must be more than the minimum, and
    // both pushes answer -1.
    channel.config["minPushCount"] = 2;
    Publish({"a.one", "a.two"});
    Launch();
    EXPECT_EQ(manager->Push(), -1);
    EXPECT_EQ(manager->Push(), -1);
    EXPECT_FALSE(Panel().node().IsActive());

    // The two pushes leave four reports, sent one by one five seconds apart. The checks fall at
    // 4.9, 9.9, 14.9 and 19.9 seconds and find 0, 1, 2 and 3 of them. The wait after the loop
    // shows that no fifth comes.
    phone->Wait(4.9);
    for (std::size_t sent = 0; sent < 4; ++sent) {
        EXPECT_EQ(PushEvents(folder.path()).size(), sent);
        phone->Wait(5);
    }
    phone->Wait(20);
    EXPECT_THAT(PushEvents(folder.path()),
                ElementsAre("PushShow a.one", "PushShow a.two", "PushShow a.one", "PushShow a.two"));
}

TEST_F(Promotion, SpreadsItsCellsByTheirNumber) {
    // The expected panel width and gap for one app, then two, and so on up to six, since each
    // round of the loop lists one more.
    const std::pair<float, float> widthsAndGaps[] = {{200, 0},   {712.8f, 272.8f}, {842.4f, 91.2f},
                                                     {1080, 66}, {1080, 10},       {1080, 10}};
    for (const auto& [width, gap] : widthsAndGaps) {
        channel.List(fmt::format("a.app{}", channel.config["PushList"].size()));
        channel.Publish();
        Launch();
        const Node& first = *Panel().node().Find(Pushed().at(0));
        EXPECT_NEAR(Panel().node().Size().x, width, 0.01);
        EXPECT_NEAR(Panel().ContentList().spacing.x, gap, 0.01);
        EXPECT_GE(first.WorldBounds().min.x, -540) << "a row that is too long starts on the screen";
        EXPECT_EQ(first.WorldBounds().min.y, -960);
    }
}

TEST_F(Promotion, TakesTheServersSizesAndOrder) {
    channel.config["PushMode_random"] = true;
    channel.config["PanelSetting"] = {{"PanelHeight", 120}, {"ItemWidth", 100}, {"ItemHeight", 50}};
    Publish({"a.one", "a.two", "a.three"});
    Launch([&] { manager->SizeMode = SizeMode::Server; });

    std::set<std::vector<std::string>> orders;
    // Three apps have six orders. More than two different ones in ten shows rule out a fixed order
    // and a mere swap.
    for (int show = 0; show < 10; ++show) orders.insert(Pushed());
    EXPECT_GT(orders.size(), 2);
    EXPECT_EQ(Panel().node().Size().y, 120);
    // An item of 100 by 50 gives a scale of 0.5 and 0.25, so the cell keeps its own 200 by 200
    // layout and is scaled as a whole.
    EXPECT_EQ(Panel().node().Find("a.one")->scale, (Vec2{0.5f, 0.25f}));
}

TEST_F(Promotion, FollowsASceneChangeToTheTaggedCanvas) {
    Publish({"a.one"});
    Launch([&] {
        manager->ShowMode = ShowMode::Auto;
        manager->Delay = 1;
        manager->multiCanvas = true;
        manager->canvasTag = "Promotion";
    });
    EXPECT_EQ(manager->Push(), 1);

    // The new scene has two canvases, each tagged with its own name. The wrong one comes first, so
    // picking the first canvas found would fail the test.
    Scene::Current().Load([](Node& root) {
        for (const char* name : {"Other", "Promotion"}) root.AddChild(name).Add<Canvas>().node().tag = name;
    });
    // No push is made after the change. The panel must appear by itself once the delay of 1 second
    // is over: not yet at 0.9, but by 1.1.
    phone->Wait(0.9);
    EXPECT_FALSE(Panel().node().IsActive());
    phone->Wait(0.2);
    EXPECT_TRUE(Panel().node().IsActive() && Panel().node().Find("a.one"));
    EXPECT_EQ(Panel().node().Parent()->name, "Promotion");
}

TEST(PushConfig, KeepsOnlyPackageIdentifiers) {
    const LogCapture log;
    nlohmann::json list;
    // All but the last name must be refused: path steps, stray dots, a name without a dot, an
    // empty one, and characters outside the permitted set. The explicit length of 5 keeps the null
    // character inside its name, where a plain literal would end.
    for (const std::string& name :
         std::vector<std::string>{"../a.b", "a.b/../c", "..", "a..b", ".a.b", "a.b.", "game_gold", "", "a.b?x=1",
                                  "a.b\\c", "a.é", "a.b\n", std::string("a.b\0c", 5), "Com.good_1.App"}) {
        list.push_back({{"packageName", name}});
    }
    const auto config = PushConfig::Parse(nlohmann::json{{"PushList", list}}.dump());
    ASSERT_TRUE(config);
    EXPECT_THAT(config->PushList, ElementsAre(testing::Field(&PushItem::packageName, "Com.good_1.App")));
    // Each refused name must leave one complaint in the log, and the accepted one none.
    EXPECT_EQ(log.Problems().size(), list.size() - 1);
}

// Encodes a small picture without loss. The library allocates the bytes and they have to go back
// through WebPFree, which the owner does after the returned string has copied them.
std::string WebP(int width, int height) {
    const Bitmap bitmap(width, height, {1, 2, 3, 255});
    std::uint8_t* bytes = nullptr;
    const std::size_t size = WebPEncodeLosslessRGBA(&bitmap.pixels[0].r, width, height, width * 4, &bytes);
    const std::unique_ptr<std::uint8_t, decltype(&WebPFree)> owned(bytes, WebPFree);
    return {reinterpret_cast<const char*>(bytes), size};
}

TEST(DownloadedPicture, IsAWholePngOrWebPWithinTheLimits) {
    const std::string png = Icon(Color::Black());
    // The sizes sit on both sides of the limit: 1024 pixels pass and 1025 do not, in width or
    // height. Cut-off files fail even when their header is whole, and a good PNG fails once
    // padding takes it past the byte limit. A JPEG fails for its format, although it is a sound
    // picture.
    const std::pair<std::string, bool> cases[] = {
        {png, true},
        {WebP(1024, 8), true},
        {"", false},
        {png.substr(0, 20), false},
        {png.substr(0, png.size() / 2), false},
        {WebP(8, 8).substr(0, 26), false},
        {png + std::string(DownloadedPicture::maxBytes, ' '), false},
        {EncodePng(Bitmap(1, 1025)), false},
        {WebP(1025, 8), false},
        {EncodeJpg(Bitmap(8, 8), 80), false},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(DownloadedPicture::Decode("", test.first) != nullptr, test.second) << &test - cases;
    }
}

}  // namespace
}  // namespace Quillmoor
