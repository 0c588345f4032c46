/*
 * Creates the SDK's advert objects once and publishes them to other threads. initialAdManager sets
 * the banner size, wires the mediation listener and posts Create, which makes the placements one
 * after another. It calls through admanager untested, so that must be set first. Create and the
 * listener each raise their own flag, in either order, and IsReady needs both.
 */
#include "ads/sdk/AdObjects.h"

#include "ads/sdk/ListenerProxies.h"
#include "ads/sdk/SdkCalls.h"
#include "device/Device.h"
#include "device/JavaBridge.h"

namespace Quillmoor {

JavaRef AdObjects::Published::Get() const {
    const std::lock_guard lock(mutex);
    return object;
}

void AdObjects::Published::Set(JavaRef created) {
    const std::lock_guard lock(mutex);
    object = std::move(created);
}

void AdObjects::initialAdManager(const JavaRef& activity) {
    Log::Info("Enter initialAdManager");
    // Exchange tests and sets in one step, so of two threads arriving together only one goes on.
    if (adCreating.exchange(true)) return;

    SdkCalls::Direct([&] {
        admanager.Get()->Call("setPreferedBannerSize", static_cast<int>(preferedBannerSize.load()));

        const auto listener = std::make_shared<MediationInitializeListener>();
        // Weak, so that the listener does not keep these objects alive.
        listener->OnMediationInitialized.Add([weak = weak_from_this()](auto&, auto&) {
            Log::Info("max finished");
            if (const auto self = weak.lock()) self->maxFinished = true;
        });
        SdkCalls::Post([self = shared_from_this(), activity, listener] { self->Create(activity, listener); });
    });
}

void AdObjects::Create(const JavaRef& activity, const JavaRef& mediationListener) {
    // Nothing like a stack trace crosses the bridge, so a failure is placed by the step that met it.
    std::string_view step;
    const auto call = [&](std::string_view method, const JavaValue& argument) {
        step = method;
        return admanager.Get()->Call(method, argument);
    };

    try {
        call("setMediationInitListener", mediationListener);
        call("onCreate", activity);
        if (switches.USEINTER) interad.Set(call("getInterstitialAd", "inter").AsObject());
        if (switches.USEBANNER) {
            // Recorded by hand, because this step does not go through call.
            step = "com.utility.ad.view.AdViewClient";
            adview.Set(Device::Current().java.New(step, "banner", activity, static_cast<int>(BannerPosition::Bottom)));
        }
        if (switches.USENATIVE) nativead.Set(call("getUniNativeAd", "native").AsObject());
        if (switches.USEOPEN) openad.Set(call("getOpenAd", "open").AsObject());
        call("onStart", activity);
        call("onResume", activity);
    } catch (const JavaException& failure) {
        Log::Error("{}", failure.what());
        Log::Error("  at {} in initialAdManager", step);
    }
    // Also reached after a caught JavaException, so that nobody waits for creation in vain.
    // Placements made before the failure stay published; the others stay empty.
    adCreatingFinished = true;
}

}  // namespace Quillmoor
