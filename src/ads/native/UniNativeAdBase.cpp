/*
 * Copies an SDK advert's texts into C++ strings and has the SDK build an Android view over
 * rectangles measured from the game's layout. The order is CreateHandler, then LoadAd, which makes
 * the shared container and reads the texts, then registration, which posts Populate.
 * SetViewVisible and Reset post further steps on the same container, so the view is reached only
 * from posted work.
 */
#include "ads/native/UniNativeAdBase.h"

#include "ads/native/AdHandler.h"
#include "ads/sdk/SdkCalls.h"
#include "device/Device.h"
#include "device/JavaBridge.h"
#include "engine/scene/Camera.h"

namespace Quillmoor {
namespace {

// LoadAdFromData fills the texts by walking this table; a text without a line here would stay
// empty.
constexpr std::pair<std::string NativeAdTexts::*, const char*> textGetters[] = {
    {&NativeAdTexts::AdvertiserName, "getAdvertiserName"},
    {&NativeAdTexts::Headline, "getAdHeadline"},
    {&NativeAdTexts::LinkDescription, "getAdLinkDescription"},
    {&NativeAdTexts::SponsoredTranslation, "getSponsoredTranslation"},
    {&NativeAdTexts::AdTranslation, "getAdTranslation"},
    {&NativeAdTexts::PromotedTranslation, "getPromotedTranslation"},
    {&NativeAdTexts::Body, "getAdBodyText"},
    {&NativeAdTexts::CallToAction, "getAdCallToAction"},
    {&NativeAdTexts::SocialContext, "getAdSocialContext"},
    {&NativeAdTexts::AdChoicesImageURL, "getAdChoicesImageUrl"},
    {&NativeAdTexts::AdChoicesText, "getAdChoicesText"},
    {&NativeAdTexts::AdChoicesLinkURL, "getAdChoicesLinkUrl"},
};

/// Each of the populate helper's setters, with its rectangle.
using Areas = std::vector<std::pair<const char*, ScreenRect>>;

void Populate(NativeAdContainer& container, const Areas& areas) {
    JavaBridge& java = Device::Current().java;
    const JavaRef activity = java.CurrentActivity();
    const JavaValue content = activity->Call("findViewById", java.FindClass("android.R$id")->Field("content"));
    const JavaValue helper = container.bridgedNativeAd->Call("createPopulateHelper");
    for (const auto& [setter, rect] : areas) {
        // Android's Rect takes left, top, right and bottom, so the size is added to the corner: x
        // 100, y 50, width 400 and height 300 become 100, 50, 500, 350.
        helper->Call(setter,
                     java.New("android.graphics.Rect", rect.x, rect.y, rect.x + rect.width, rect.y + rect.height));
    }
    // When the SDK answers null, the view from an earlier call stays recorded, so RemoveView can
    // still take it away.
    if (JavaRef view = helper->Call("populate", activity, content).AsObject()) container.adview = std::move(view);
}

void RemoveView(const NativeAdContainer& container) {
    if (!container.adview) return;
    // Asked for before destroy, so the answer does not depend on what destroy does to the view.
    const JavaRef parent = container.adview->Call("getParent").AsObject();
    container.bridgedNativeAd->Call("destroy");
    if (parent) parent->Call("removeView", container.adview);
}

}  // namespace

ScreenRect GetGameObjectRect(const Node* area, const Camera& camera) {
    if (!area) return {};
    const Affine toWorld = area->LocalToWorld();
    // Only two opposite corners are projected, which suits areas that are not rotated on the
    // screen. Screen y counts upwards and ScreenRect downwards, hence the subtraction: on a screen
    // 1920 high, corners (100.2, 300) and (500.6, 700.4) give x 100, y floor(1219.6) = 1219, width
    // ceil(400.4) = 401 and height 400.
    const Vec2 bottomLeft = camera.WorldToScreen(toWorld.Point(area->LocalRect().min));
    const Vec2 topRight = camera.WorldToScreen(toWorld.Point(area->LocalRect().max));
    // `nearbyint` rounds halves to even.
    return {.x = static_cast<int>(std::nearbyint(bottomLeft.x)),
            .y = static_cast<int>(std::floor(camera.ScreenSize().y - topRight.y)),
            .width = static_cast<int>(std::ceil(topRight.x - bottomLeft.x)),
            .height = static_cast<int>(std::nearbyint(topRight.y - bottomLeft.y))};
}

std::string UniNativeAdBase::ToString() const {
    return fmt::format("[NativeAd: AdvertiserName={}, Body={}", AdvertiserName, Body);
}

void UniNativeAdBase::CreateHandler(Node& gameObject) {
    handler = gameObject.Add<AdHandler>();
}

void UniNativeAdBase::ExecuteOnMainThread(std::function<void()> action) {
    if (handler) handler->ExecuteOnMainThread(std::move(action));
}

void UniNativeAdBase::LoadAd(JavaRef nativeAd) {
    androidNativeAd = std::move(nativeAd);
    const JavaRef context = Device::Current().java.CurrentActivity()->Call("getApplicationContext").AsObject();
    if (!adContainer)
        adContainer = std::make_shared<NativeAdContainer>(NativeAdContainer{this, androidNativeAd, context});
    LoadAdFromData();
}

void UniNativeAdBase::LoadAdFromData() {
    if (!handler) {
        throw std::logic_error(
            "Native ad was loaded before it was registered. Ensure RegisterGameObject () are called.");
    }
    // Without native data the texts keep what they held before.
    if (!HasData()) return;

    for (const auto& [text, getter] : textGetters) {
        const JavaValue answer = androidNativeAd->Call(getter);
        // A null answer empties the text, so nothing of an earlier advert remains in it.
        this->*text = answer.IsNull() ? "" : answer.AsString();
    }
    // The only text with a fallback, used for a null answer as well as for an empty one.
    if (SponsoredTranslation.empty()) SponsoredTranslation = "Ad";
}

int UniNativeAdBase::BaseRegisterGameObjectsForInteraction(const Node* root, const Node* media,
                                                           const Node* callToAction, const Node* icon,
                                                           const Node* headline, const Camera* camera) {
    const auto measure = [&](const Node* area) {
        return GetGameObjectRect(area, camera ? *camera : Camera::Current());
    };
    // The icon goes before the call to action here, unlike in this method's own parameters. All
    // five have the same type, so the compiler would not notice a swap.
    return RegisterGameObjectsForInteraction(measure(root), measure(media), measure(icon), measure(callToAction),
                                             measure(headline));
}

int UniNativeAdBase::RegisterGameObjectsForInteraction(ScreenRect rootViewRect, ScreenRect mediaViewRect,
                                                       ScreenRect iconViewRect, ScreenRect ctaViewRect,
                                                       ScreenRect headlineViewRect) {
    // The container exists from LoadAd until Reset, so registering outside that span also answers
    // -1.
    if (!adContainer || !HasData()) return -1;

    const Areas areas = {{"setRootView", rootViewRect},
                         {"setMediaView", mediaViewRect},
                         {"setIconView", iconViewRect},
                         {"setCtaView", ctaViewRect},
                         {"setHeadlineView", headlineViewRect}};
    // The 0 below means that the work was posted, not that the view exists; adview is filled when
    // Populate runs.
    SdkCalls::Post([container = adContainer, areas] { Populate(*container, areas); });
    return 0;
}

void UniNativeAdBase::SetViewVisible(bool visible) {
    if (!adContainer) return;
    SdkCalls::Post([container = adContainer, visible] {
        // Tested inside the step because adview belongs to the UI thread. A request that comes
        // before the view is built is dropped, not remembered.
        if (!container->adview) return;
        const JavaRef view = Device::Current().java.FindClass("android.view.View");
        container->adview->Call("setVisibility", view->Field(visible ? "VISIBLE" : "INVISIBLE"));
    });
}

void UniNativeAdBase::Reset() {
    if (handler) handler->RemoveFromParent();
    handler = nullptr;
    // The exchange empties adContainer at once while the lambda keeps a share for the removal. A
    // second Reset, such as the destructor's after Dispose, therefore posts nothing.
    if (adContainer) SdkCalls::Post([container = std::exchange(adContainer, nullptr)] { RemoveView(*container); });
    static_cast<NativeAdTexts&>(*this) = {};
}

}  // namespace Quillmoor
