/*
 * Plays the shop as a player would: it taps buttons, confirms or refuses purchases, then reads the
 * outcome from the game's state, the analytics file and the requests that reached a local server.
 * Each test sets its device options before it launches the game. Tests that need the server's
 * answer also wait until the report has come back before they look.
 */
#include "base/Disk.h"
#include "journeys/Journey.h"
#include "menus/shop/CanvasShop.h"
#include "playtest/Sight.h"
#include "promo/Loopback.h"
#include "save/DataManager.h"
#include "support/LogCapture.h"
#include "util/Base64.h"

namespace Quillmoor {
namespace {

using testing::HasSubstr;

const std::string reportPath = "/WordServer/quillmoor.php";

struct Shop : Journey {
    // The body runs before the members are destroyed, so the game has quit while the server that
    // it talks to still exists.
    ~Shop() override { Quit(); }

    void Open(int unlock = 3) {
        LaunchAsVeteran(unlock);
        Tap("ButtonShop");
    }

    void UseServer() {
        options.device.server = server.Address();
        server.Serve("/WordServer/quillmoor_config_new.json", "{}");
        server.Serve("/WordServer/CrossPromote_Quillmoor/PushConfig", R"({"PushList":[]})");
    }

    void WaitForReport() {
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(driver().WaitUntil([&] { return !app().IsWaitingForServer(); }));
        Do("wait 0.1");
    }

    bool IsPurchaseLogged() {
        // The file only has to contain the name somewhere, and a missing file counts as empty. One
        // logged purchase therefore keeps this true for the rest of the test.
        return Disk::Read(dataFolder / "analytics.jsonl").value_or("").find("PurchaseItem") != std::string::npos;
    }

    Loopback server;
};

TEST_F(Shop, CancellingGrantsNothingAndABundleGrantsEverything) {
    options.device.adverts = AdvertsMode::Demo;
    Open(20);
    for (const char* refusal : {"tap Cancel", "back"}) {
        Tap("$ 19.99");
        ASSERT_TRUE(Sees("No money is charged."));
        ExpectTidyScreen();
        Do(refusal);
        Do("wait 3");
        EXPECT_EQ(State()["coins"], 200);
        EXPECT_TRUE(Sees("Shop") && Sees("DemoBanner"));
        EXPECT_FALSE(Sees("DemoAdvert")) << "coming back from the store shows no advert";
    }

    Do("tap $ 19.99; wait 0.1; tap Buy; wait 0.5");
    EXPECT_FALSE(Sees("DemoBanner"));
    // A new launch shows that the purchase was saved: 200 coins plus 6000 make 6200.
    Launch();
    EXPECT_EQ(State()["coins"], 6200);
    EXPECT_TRUE(DataManager::LoadIsBuyAds());
    for (const auto item : {GameItemType::Hint, GameItemType::Magnifier, GameItemType::Shuffle}) {
        EXPECT_EQ(DataManager::LoadItemCount(item), 28);
    }
}

TEST_F(Shop, TheServersAnswerDecidesOnlyTheAnalytics) {
    UseServer();
    Open();
    int coins = 200;
    // The accepted answer comes last, because its entry stays in the analytics file. The other two
    // contain "yes" without being equal to it. The coins are paid each time: 440, 680, 920.
    for (const std::string answer : {"<html>yes", "yes\n", "yes"}) {
        server.Serve(reportPath, answer);
        Do("tap $ 0.99; wait 0.1; tap Buy");
        WaitForReport();
        EXPECT_EQ(State()["coins"], coins += 240);
        EXPECT_EQ(IsPurchaseLogged(), answer == "yes") << answer;
    }
    EXPECT_THAT(FromBase64(server.Parameter("inapp_purchase_data")).value_or(""),
                HasSubstr(R"("productId":"coins_240")"));

    // With no answer coming, the coins are still there at once (920 + 240 = 1160), and the shop
    // can be left while the report is pending.
    server.Stall(reportPath);
    Do("tap $ 0.99; wait 0.1; tap Buy; wait 0.1; back; wait 0.1");
    EXPECT_TRUE(app().IsWaitingForServer());
    EXPECT_EQ(State()["coins"], coins + 240);
    EXPECT_EQ(State()["screen"], "Main");
}

TEST_F(Shop, TheReceiptReachesTheServerUnharmedAndNeverTheLog) {
    UseServer();
    Open();
    // In Base64 these are "+", "/" and "=".
    const Json payload{{"json", ">>>???"}, {"signature", "secret>"}};
    // The receipt is JSON held as a string inside other JSON, hence the two dumps. A plus sign
    // that is not percent-encoded turns into a space in a URL-encoded form, which would spoil the
    // receipt.
    CanvasShop::Instance->ProcessPurchase({}, {"pack", Json{{"Payload", payload.dump()}}.dump()});
    WaitForReport();
    EXPECT_EQ(server.Parameter("inapp_purchase_data"), "Pj4+Pz8/");
    EXPECT_EQ(server.Parameter("inapp_data_signature"), ToBase64("secret>"));

    // The good purchase above made the first report.
    int reports = 1;
    // Not JSON at all, JSON without a payload, and a payload without a signature: each is still
    // reported, with both parameters empty, and logs one problem that does not quote the input.
    for (const char* broken : {"secret", R"({"secret":1})", R"({"Payload":"{\"json\":\"secret\"}"})"}) {
        const LogCapture log;
        CanvasShop::Instance->ProcessPurchase({}, {"pack", broken});
        WaitForReport();
        EXPECT_EQ(server.Hits(reportPath), ++reports);
        EXPECT_EQ(server.Parameter("inapp_purchase_data") + server.Parameter("inapp_data_signature"), "");
        EXPECT_THAT(log.Problems(), testing::ElementsAre(testing::Not(HasSubstr("secret"))));
    }
}

TEST_F(Shop, LeadsBackIntoTheLevelThatItWasOpenedFrom) {
    LaunchAsVeteran(3);
    Tap("ButtonStart");
    ASSERT_TRUE(driver().WaitUntil([&] { return State()["playable"] == true; }));
    Tap("ButtonShop");
    // Even after a second tap on the button, a single step back must reach the level.
    Tap("ButtonShop");
    Tap("ButtonBack");
    EXPECT_EQ(State()["screen"], "Game");
    Do("play 1");
    EXPECT_EQ(State()["unlock"], 4);
}

TEST_F(Shop, LeavingOffersTheFreeCoinsOnceInEachVisit) {
    options.device.adverts = AdvertsMode::Demo;
    LaunchAsVeteran(20);
    for (int visit = 0; visit < 2; ++visit) {
        Tap("ButtonShop");
        Tap("ButtonBack");
        EXPECT_EQ(State()["dialog"], "FreeCoins");
        // The first step back from the shop raises the offer, and this one closes it and ends on
        // the main screen.
        Do("back; wait 1");
        EXPECT_EQ(State()["screen"], "Main");
        EXPECT_FALSE(Sees("Shop"));
    }
}

TEST_F(Shop, TheLastRowCanBeScrolledClearOfTheBanner) {
    options.device.adverts = AdvertsMode::Demo;
    Open(20);
    Do("drag 540 1600 540 300; wait 2");
    // The row is two nodes above its price label, and its lower edge must not lie below the
    // banner's upper edge.
    EXPECT_GE(playtest::FindVisible("7300")->node->Parent()->Parent()->WorldBounds().min.y,
              playtest::FindVisible("DemoBanner")->bounds.max.y);
}

}  // namespace

}  // namespace Quillmoor
