/*
 * Starts the advert SDK and passes the game's banner, full-screen and native advert calls on to
 * its Java objects. initialize runs StartSdk and then a routine that waits for AdObjects to be
 * ready; without a component to run it on, it requests creation and reports back at once. Creation
 * is set off by the config listener or by the routine's timeout, whichever comes first. Later
 * calls fetch the current object from AdObjects and cope with an empty one by doing nothing or by
 * answering false, zero or null.
 */
#include "ads/sdk/ConfigUtilityClient.h"

#include "ads/sdk/ListenerProxies.h"
#include "ads/sdk/LocalConfig.h"
#include "base/Strings.h"
#include "device/Device.h"
#include "device/JavaBridge.h"

namespace Quillmoor {
namespace {

constexpr float configUpdateWait = 3.0f;
constexpr float creationWait = 3.0f;

Routine initializeProcessWaiting(std::shared_ptr<AdObjects> objects, JavaRef activity, float timeout,
                                 std::function<void()> initializeCallback) {
    float elapsed = 0;
    bool isCalled = false;
    while (!objects->IsReady()) {
        co_await NextFrame();
        elapsed += GameTime::Delta();
        // With a timeout of 3, creation is requested once elapsed passes 3 and the wait is given
        // up once it passes 6. With 0, the request goes out on the first frame that adds any time.
        // isCalled keeps it to one request, and initialAdManager ignores it if the config listener
        // was faster.
        if (!isCalled && elapsed > timeout) {
            isCalled = true;
            Log::Info("timeout for wait config update");
            objects->initialAdManager(activity);
        }
        if (elapsed > timeout + creationWait) {
            Log::Info("final timeout for wait initialAdManager");
            // Raising both flags by hand makes IsReady true and so ends the loop. From then on
            // adCreatingFinished no longer proves that Create has run, so placements may still be
            // empty.
            objects->adCreatingFinished = true;
            objects->maxFinished = true;
        }
    }
    // Also reached after the final timeout: the callback tells that the wait is over, not that
    // adverts exist.
    if (initializeCallback) initializeCallback();
}

JavaRef ProxyOf(const std::shared_ptr<SdkListener>& listener) {
    // Casts sideways, from the listener interface to the JavaObject part of the same proxy, and
    // shares its ownership. A null listener, or one without that part, gives null.
    return std::dynamic_pointer_cast<JavaObject>(listener);
}

/// Calls an object on this thread, if it exists.
template <class... Args>
void Tell(const JavaRef& object, const char* method, const Args&... arguments) {
    if (object) SdkCalls::Direct([&] { object->Call(method, arguments...); });
}

/// Calls an object on the UI thread, if it exists.
template <class... Args>
void Post(JavaRef object, const char* method, Args... arguments) {
    if (object) SdkCalls::Post([=] { object->Call(method, arguments...); });
}

// Packs a yes-or-no call to be made later. An empty question stands for a missing object, so test
// it before calling it. The lambda copies its arguments, but a C string only as a pointer, so pass
// literals.
template <class... Args>
SdkCalls::Question QuestionTo(JavaRef object, const char* method, Args... arguments) {
    if (!object) return {};
    return [=] { return object->Call(method, arguments...).AsBool(); };
}

int NumberFrom(const JavaRef& object, const char* method) {
    return object ? SdkCalls::Direct([&] { return object->Call(method).AsInt(); }) : 0;
}

/// A placement that is asked for before it was created is worth a line.
JavaRef Expected(const AdObjects::Published& placement) {
    JavaRef object = placement.Get();
    if (!object) Log::Info("initial error");
    return object;
}

}  // namespace

// Start and end

void ConfigUtilityClient::initialize(Ref<Component> gameobject, std::function<void()> initializeCallback) {
    monoBehaviourRef = std::move(gameobject);
    // Set before the SDK is touched, so SetPreferedBannerSize complains from here on even if the
    // start fails.
    isInitialed = true;

    CallJava([&](JavaBridge& java) {
        java.SetDebug(false);
        const JavaRef activity = java.CurrentActivity();
        // True from StartSdk gives the config listener time to start creation first; false makes
        // the routine request it almost at once.
        const float timeout = StartSdk(activity) ? configUpdateWait : 0;
        if (monoBehaviourRef) {
            monoBehaviourRef->Run(initializeProcessWaiting(objects, activity, timeout, std::move(initializeCallback)));
        } else {
            objects->initialAdManager(activity);
            if (initializeCallback) initializeCallback();
        }
    });
}

bool ConfigUtilityClient::StartSdk(const JavaRef& activity) {
    JavaBridge& java = Device::Current().java;
    const JavaValue sdk = java.FindClass("com.utility.ConfigUtility")->Call("getInstance");
    const JavaRef admanager = java.FindClass("com.utility.ad.AdManager");
    // Published before the config listener is set, because initialAdManager and Create use it
    // without a null test.
    objects->admanager.Set(admanager);

    for (const auto id : Split(BuildSettings::adTestDevices, ";", EmptyPieces::Drop)) {
        admanager->Call("addTestDevices", id);
    }
    sdk->Call("initialize", activity, BuildSettings::makerDomain, getLocalConfig(), nullptr);
    admanager->Call("setAdjustEnabled", true);
    admanager->Call("setFirebaseEnabled", java.New("com.utility.firebase.report.FirebaseReporter"));
    CreateListeners();

    const auto listener = std::make_shared<ConfigCenterUpdateListener>();
    // If this fires after the timeout has already requested creation, initialAdManager ignores it.
    listener->OnConfigCenterUpdated.Add([weak = std::weak_ptr(objects), activity](auto&, auto&) {
        Log::Info("call initial Admanager in callback");
        if (const auto alive = weak.lock()) alive->initialAdManager(activity);
    });
    sdk->Call("getConfigCenter")->Call("setOnConfigCenterUpdateListener", listener);
    return sdk->Call("checkConfigUD", activity).AsBool();
}

void ConfigUtilityClient::CreateListeners() {
    interadListener = std::make_shared<InterstitialAdListener>();
    bannerListener = std::make_shared<BannerAdListener>();
    rewardListener = std::make_shared<RewardVideoAdListener>();
    openadListener = std::make_shared<InterstitialAdListener>();
    nativeListener = std::make_shared<UniNativeAdListener>();
}

void ConfigUtilityClient::CleanUp() {
    Tell(objects->adview.Get(), "destroy");
    const JavaRef admanager = objects->admanager.Get();
    if (!admanager) return;

    Block([admanager] {
        const JavaRef activity = Device::Current().java.CurrentActivity();
        // Android's own order for closing an activity, the counterpart of onCreate, onStart and
        // onResume in AdObjects::Create.
        for (const char* step : {"onPause", "onStop", "onDestroy"}) admanager->Call(step, activity);
        // A Question has to answer something; CleanUp ignores the value.
        return true;
    });
}

bool ConfigUtilityClient::Block(Question question) {
    // Blocking questions take turns: a second thread waits here until the first has finished
    // asking.
    const std::lock_guard lock(blocking);
    return SdkCalls::AskAndWait(std::move(question));
}

void ConfigUtilityClient::UpdateOrientation(int targetOri) {
    if (!objects->admanager.Get()) return;
    // Copies the shared pointer, so the objects live until the step has run. The banner is looked
    // up inside it and may have been created in the meantime.
    SdkCalls::Post([objects = objects, targetOri] {
        objects->admanager.Get()->Call("onOritationChange", targetOri);
        Tell(objects->adview.Get(), "setPosition", static_cast<int>(BannerPosition::Bottom));
    });
}

// The banner

int ConfigUtilityClient::getSuggestBannerAdHeight() {
    return NumberFrom(objects->admanager.Get(), "getSuggestBannerAdHeight");
}

int ConfigUtilityClient::getCurrentSuggestBannerAdHeight() {
    return NumberFrom(objects->adview.Get(), "getSuggestHeight");
}

void ConfigUtilityClient::ShowBanner(int /*placeid*/, BannerPosition pos) {
    const JavaRef adview = objects->adview.Get();
    if (!adview) return;
    SdkCalls::Direct([&] {
        adview->Call("setPosition", static_cast<int>(pos));
        adview->Call("load", ProxyOf(bannerListener));
    });
}

void ConfigUtilityClient::SetBannerVisibility(bool show) {
    Tell(objects->adview.Get(), "setVisibility", show);
}

void ConfigUtilityClient::SetBannerVisibility(bool show, bool autopause) {
    Tell(objects->adview.Get(), "setVisibility", show, autopause);
}

void ConfigUtilityClient::SetPreferedBannerSize(BannerSize size) {
    // Being late is only logged. The size is stored all the same, and still counts if
    // initialAdManager has not read it yet.
    if (isInitialed) Log::Error("SetPreferedBannerSize should called before ConfigUtilityClient.initialize()");
    objects->preferedBannerSize = size;
}

void ConfigUtilityClient::ForceUpdateBannerPosition(BannerPosition pos) {
    Tell(objects->adview.Get(), "setPosition", static_cast<int>(pos));
}

Routine ConfigUtilityClient::IsBannerLoadedCo(Answer callback) {
    const Question loaded = BannerLoaded();
    // Without a banner object the question is empty and cannot be asked, so the callback takes the
    // other route.
    return loaded ? SdkCalls::Ask(loaded, std::move(callback)) : SdkCalls::RefuseNextFrame(std::move(callback));
}

SdkCalls::Question ConfigUtilityClient::BannerLoaded() const {
    return QuestionTo(objects->adview.Get(), "isLoaded");
}

// Full-screen adverts

void ConfigUtilityClient::LoadInterstitial() {
    Post(objects->interad.Get(), "load", ProxyOf(interadListener));
}

void ConfigUtilityClient::LoadOpenAd() {
    Post(objects->openad.Get(), "load", ProxyOf(openadListener));
}

void ConfigUtilityClient::LoadRewardVideo() {
    // Rewarded adverts have no placement object whose absence would show that creation is
    // unfinished, and admanager is set well before Create runs. Hence the flag is tested here and
    // in the two reward questions below.
    if (objects->adCreatingFinished) Post(objects->admanager.Get(), "loadRewardAd", ProxyOf(rewardListener));
}

SdkCalls::Question ConfigUtilityClient::Loaded(const AdObjects::Published& placement) const {
    return QuestionTo(Expected(placement), "isLoaded");
}

SdkCalls::Question ConfigUtilityClient::InterstitialShown(int placeid) const {
    // The placement is only checked for existence. Showing goes through admanager, which is given
    // the same name, "inter", that Create used to get the placement.
    if (!Expected(objects->interad)) return {};
    return QuestionTo(objects->admanager.Get(), "showInterAd", "inter", placeid);
}

SdkCalls::Question ConfigUtilityClient::OpenAdShown(int placeid) const {
    // As with the interstitial, the name "open" must match the one in AdObjects::Create.
    if (!Expected(objects->openad)) return {};
    return QuestionTo(objects->admanager.Get(), "showOpenAd", "open", placeid);
}

SdkCalls::Question ConfigUtilityClient::RewardLoaded() const {
    if (!objects->adCreatingFinished) return {};
    return QuestionTo(objects->admanager.Get(), "isRewardAdLoaded");
}

SdkCalls::Question ConfigUtilityClient::RewardShown() const {
    if (!objects->adCreatingFinished) return {};
    return QuestionTo(objects->admanager.Get(), "showReward");
}

// Native adverts

void ConfigUtilityClient::LoadNativeAd() {
    Tell(objects->nativead.Get(), "load", ProxyOf(nativeListener));
}

bool ConfigUtilityClient::IsNativeAdLoaded() {
    const Question loaded = QuestionTo(objects->nativead.Get(), "isLoaded");
    // The left side keeps an empty question from being called, so a missing placement answers
    // false.
    return loaded && SdkCalls::Direct(loaded);
}

JavaRef ConfigUtilityClient::GetValidNativeAd() {
    const JavaRef placement = objects->nativead.Get();
    // Gives nullptr when no native placement was created, as happens while USENATIVE keeps its
    // default of false.
    return placement ? SdkCalls::Direct([&] { return placement->Call("getFirstValidAd").AsObject(); }) : nullptr;
}

void ConfigUtilityClient::ReloadNativeAd(JavaRef nativead) {
    // Acts on the advert that is passed in, not on the placement; Post ignores a null one.
    Post(std::move(nativead), "reload");
}

}  // namespace Quillmoor
