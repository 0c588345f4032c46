/*
 * Drives a native advert from the SDK's loaded object to the layout on screen, and checks both
 * sides after each step. The fixture launches the game, the client hands over the SDK's advert,
 * and a layout built from the prefab shows it. Because actions from other threads wait for a
 * frame, most checks come only after the phone has stepped. The last tests cover the helpers
 * beneath: pixel rectangles, the queue of actions and the badge picture.
 */
#include "ads/AdvertFixture.h"
#include "ads/native/AdChoices.h"
#include "ads/native/AdHandler.h"
#include "ads/native/UniNativeAdObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "promo/Loopback.h"

namespace Quillmoor {
namespace {

struct NativeAdvert : AdvertFixture {
    UniNativeAdObject& LoadedLayout() {
        LaunchAndSettle();
        client->LoadNativeAd();
        // The advert arrives over later frames. At 1/64 of a second each, this steps exactly 64.
        phone->Wait(1);
        EXPECT_TRUE(client->IsNativeAdLoaded());
        return UniNativeAdObject::prefab.Instantiate<UniNativeAdObject>(Scene::Root());
    }
};

TEST_F(NativeAdvert, FillsItsLayoutAndKeepsTheSdksViewInStep) {
    UniNativeAdObject& layout = LoadedLayout();
    layout.HideAd();
    layout.LoadResourceAndShowAd(client->GetValidNativeAd());
    phone->Frame();

    EXPECT_EQ(layout.headline->text, "Demo native advert");
    EXPECT_EQ(layout.sponsored->text, "Ad") << "the SDK's label is empty";
    EXPECT_EQ(layout.callToActionButton->node().GetInChildren<Text>()->text, "Demo");
    ASSERT_TRUE(Drawn("DemoNativeAdvert"));
    EXPECT_EQ(Drawn("DemoNativeAdvert")->Children()[0]->WorldBounds(), layout.mediaView->WorldBounds());
    EXPECT_EQ(Drawn("DemoNativeAdvert")->Children()[1]->WorldBounds(), layout.iconImage->WorldBounds());

    layout.HideAd();
    phone->Frame();
    EXPECT_FALSE(Drawn("DemoNativeAdvert"));
    layout.ShowAd();
    phone->Frame();
    EXPECT_TRUE(Drawn("DemoNativeAdvert"));

    // A second advert in the same layout must release the first: its fields become empty, and
    // neither a second SDK view nor a second handler is left behind.
    const auto first = layout.getNativeAd();
    layout.LoadAd(client->GetValidNativeAd());
    phone->Frame();
    EXPECT_FALSE(first->IsValid());
    EXPECT_EQ(first->Headline, "");
    EXPECT_EQ(Scene::SystemLayer().Children().size(), 1);
    EXPECT_EQ(layout.node().GetAllInChildren<AdHandler>().size(), 1);

    layout.node().Destroy();
    // The view goes over the following frames rather than within Destroy; 0.1 seconds comes to
    // seven frames.
    phone->Wait(0.1);
    EXPECT_TRUE(Scene::SystemLayer().Children().empty());
}

TEST_F(NativeAdvert, NeedsAHandlerAndData) {
    Node& node = LoadedLayout().node();
    const JavaRef sdkAd = client->GetValidNativeAd();
    UniNativeAd advert;
    EXPECT_THROW(advert.LoadAd(sdkAd), std::logic_error);

    sdkAd->Call("destroy");
    // Registering the node meets the need for a handler, so this load does not throw even though
    // the SDK's object has been destroyed. The advert then reads as empty and refuses interaction
    // with -1.
    advert.RegisterGameObject(node);
    advert.LoadAd(sdkAd);
    EXPECT_EQ(advert.ToString(), "[NativeAd: AdvertiserName=, Body=");
    EXPECT_EQ(advert.RegisterGameObjectsForInteraction(&node, nullptr, nullptr, nullptr, nullptr), -1);
    phone->Frame();
    EXPECT_EQ(sdk.Count("NativeAd.createPopulateHelper"), 0);
}

TEST_F(NativeAdvert, MeasuresInWholePixelsFromTheTopLeft) {
    Launch();
    Node& area = Scene::Root().AddChild("Area");
    area.anchorMin = area.anchorMax = area.pivot = {0, 0};
    // The edges are rounded, not the size: 10.5 and 30.75 become 10 and 31, which makes the width
    // 21 although 20.25 alone would give 20. Halves go to the even number, so 11.5 becomes 12.
    const std::tuple<Vec2, Vec2, ScreenRect> cases[] = {{{10.5f, 0}, {20.25f, 30.5f}, {10, 1889, 21, 30}},
                                                        {{11.5f, 100}, {20, 31.5f}, {12, 1788, 20, 32}}};
    for (const auto& [position, size, expected] : cases) {
        area.anchoredPosition = position;
        area.sizeDelta = size;
        EXPECT_EQ(GetGameObjectRect(&area, Camera::Current()), expected);
    }
    EXPECT_EQ(GetGameObjectRect(nullptr, Camera::Current()), ScreenRect{});
}

TEST_F(NativeAdvert, AThrowingActionPutsOffTheRestForAFrame) {
    expectsProblems = true;
    Launch();
    AdHandler& handler = owner->node().Add<AdHandler>();
    bool hasRun = false;
    // Joining the thread before the frame guarantees that both actions are queued, the throwing
    // one first.
    std::jthread([&] {
        handler.ExecuteOnMainThread([] { throw std::runtime_error("broken"); });
        handler.ExecuteOnMainThread([&] { hasRun = true; });
    }).join();
    phone->Frame();
    EXPECT_FALSE(hasRun);
    phone->Frame();
    EXPECT_TRUE(hasRun);
}

TEST_F(NativeAdvert, TheBadgeTakesOnlyARealPicture) {
    Loopback server;
    server.Serve("/good", Icon(Color::Black(), 12));
    server.Serve("/bad", "<html>");
    options.server = server.Address();
    AdChoices& badge = *LoadedLayout().adChoices;

    // Each failure follows a success, so a picture left over from the previous load would show as
    // 12 instead of 0.
    for (const std::string path : {"/good", "/bad", "/good", "/missing"}) {
        badge.imageUrl = server.Address() + path;
        Reported([&](auto) { return badge.LoadAdChoicesImage(); });
        EXPECT_EQ(badge.image->sprite ? badge.image->sprite->Size().x : 0, path == "/good" ? 12 : 0) << path;
    }
    EXPECT_EQ(badge.canvasGroup->alpha, 0);
}

}  // namespace
}  // namespace Quillmoor
