/*
 * Builds the advert SDK's Java classes out of proxies, so that calls made through the bridge end
 * in DesktopAdverts. RegisterAdvertClasses makes one Sdk and registers six classes; their methods
 * create placements, native adverts and views on demand. What is loaded or shown is kept in
 * DesktopAdverts, under an AdvertKind or a view number, so separate objects of one kind share it.
 * Every object comes from Sdk::Make and therefore offers its calls to the script before its own
 * method runs.
 */
#include "device/desktop/adverts/AdvertClasses.h"

#include "base/Log.h"
#include "device/desktop/DesktopBridge.h"
#include "device/desktop/adverts/DesktopAdverts.h"

namespace Quillmoor {
namespace {

using Arguments = const JavaArguments&;
using Proxy = std::shared_ptr<JavaProxy>;

// Any other value given to `setPosition` puts the banner at the bottom.
constexpr int topPosition = 1;

constexpr std::pair<const char*, const char*> nativeTexts[] = {
    {"getAdvertiserName", "Demo advertiser"},
    {"getAdHeadline", "Demo native advert"},
    {"getAdLinkDescription", "Leads nowhere"},
    {"getSponsoredTranslation", ""},
    {"getAdTranslation", "Ad"},
    {"getPromotedTranslation", "Promoted"},
    {"getAdBodyText", "A placeholder, not a real advert"},
    {"getAdCallToAction", "Demo"},
    {"getAdSocialContext", "Nobody has installed this"},
    {"getAdChoicesImageUrl", ""},
    {"getAdChoicesText", "About this advert"},
    {"getAdChoicesLinkUrl", ""},
};

/// An object of the SDK, whose calls the script sees first.
class ScriptedObject : public JavaProxy {
public:
    ScriptedObject(std::string typeName, const AdvertScript& script) : JavaProxy(std::move(typeName)), script(script) {}

    JavaValue Invoke(std::string_view method, Arguments arguments) override {
        if (script.intercept) {
            // The script sees the class without its package: a `load` on
            // `com.utility.ad.view.AdViewClient` becomes "AdViewClient.load". A name without a dot
            // stays whole, because `rfind` then gives `npos` and adding 1 wraps to 0.
            const std::string call = fmt::format("{}.{}", TypeName().substr(TypeName().rfind('.') + 1), method);
            if (const auto answer = script.intercept(call, arguments)) return *answer;
        }
        return JavaProxy::Invoke(method, arguments);
    }

private:
    const AdvertScript& script;
};

// Reads the four integer fields of an Android-style rectangle, whose y grows downwards, so `min`
// is the top left corner. Left 10, top 20, right 110 and bottom 70 give min (10, 20) and max (110,
// 70).
Rect RectOf(const JavaValue& rect) {
    const auto side = [&](const char* name) { return static_cast<float>(rect->Field(name).AsInt()); };
    return {{side("left"), side("top")}, {side("right"), side("bottom")}};
}

/// Makes the SDK's objects. Their methods keep copies of it.
struct Sdk {
    // References, so a copy of Sdk costs little and sees later changes to the script, but each
    // must outlive every object made here.
    DesktopBridge& bridge;
    DesktopAdverts& adverts;
    const AdvertScript& script;

    // The ignored methods are defined with empty bodies, so the game can call them without any
    // effect.
    Proxy Make(std::string typeName, std::initializer_list<const char*> ignoredMethods = {}) const {
        const Proxy object = std::make_shared<ScriptedObject>(std::move(typeName), script);
        for (const char* method : ignoredMethods) object->Define(method, [] {});
        return object;
    }

    /// The class of an object, with a static method that answers that very object.
    Proxy ClassOf(const Proxy& object, const char* method) const {
        // The type takes the object's name, so the script sees the same class name for static and
        // instance calls. The type owns the object and not the reverse, which avoids a cycle of
        // shared pointers.
        const Proxy type = Make(object->TypeName());
        type->Define(method, [object] { return object; });
        return type;
    }

    // Throws into the caller instead of moving the call to the right thread, so a call from the
    // wrong thread has no effect on the adverts.
    void RequireUiThread() const {
        if (!bridge.IsUiThread()) throw JavaException("The advert SDK takes this call only on the UI thread.");
    }

    // The first argument is the listener, which goes to DesktopAdverts with the kind. Unlike the
    // query and the shower below, loading does not check the thread.
    auto Loader(AdvertKind kind) const {
        return [*this, kind](Arguments arguments) { adverts.Load(kind, arguments.at(0).AsObject()); };
    }

    auto LoadedQuery(AdvertKind kind) const {
        return [*this, kind] {
            RequireUiThread();
            return adverts.IsLoaded(kind);
        };
    }

    auto Shower(AdvertKind kind) const {
        return [*this, kind] {
            RequireUiThread();
            return adverts.ShowFullScreen(kind);
        };
    }

    Proxy ConfigUtility() const {
        const Proxy center = Make("com.utility.config.ConfigCenter");
        // Setting the listener is what starts the delay. With the script's default, an empty
        // delay, the update is never announced.
        center->Define("setOnConfigCenterUpdateListener", [*this](Arguments arguments) {
            adverts.CallLater(script.configUpdateDelay, arguments.at(0).AsObject(), "onConfigCenterUpdated");
        });
        const Proxy utility = Make("com.utility.ConfigUtility", {"initialize"});
        utility->Define("getConfigCenter", [center] { return center; });
        utility->Define("checkConfigUD", [*this] { return script.announcesUpdate; });
        return ClassOf(utility, "getInstance");
    }

    // These methods sit on the class itself, with no instance behind them, so this proxy is
    // registered directly and not through ClassOf.
    Proxy AdManager() const {
        const Proxy type = Make("com.utility.ad.AdManager", {"addTestDevices", "setAdjustEnabled", "setFirebaseEnabled",
                                                             "setPreferedBannerSize", "onOritationChange"});
        for (const char* step : {"onCreate", "onStart", "onResume", "onPause", "onStop", "onDestroy"}) {
            // The lifecycle steps do nothing but check the thread, which still exposes a step sent
            // from the wrong one.
            type->Define(step, [*this] { RequireUiThread(); });
        }
        type->Define("setMediationInitListener", [*this](Arguments arguments) {
            adverts.CallLater(script.mediationDelay, arguments.at(0).AsObject(), "onMediationInitialized");
        });
        type->Define("getSuggestBannerAdHeight", [*this] { return adverts.BannerHeight(); });
        // Each call makes a new placement, yet they all answer alike, since DesktopAdverts tracks
        // loading by kind.
        type->Define("getInterstitialAd", [*this] { return Placement("InterstitialAd", AdvertKind::Interstitial); });
        type->Define("showInterAd", Shower(AdvertKind::Interstitial));
        type->Define("getOpenAd", [*this] { return Placement("OpenAd", AdvertKind::AppOpen); });
        type->Define("showOpenAd", Shower(AdvertKind::AppOpen));
        type->Define("loadRewardAd", Loader(AdvertKind::Rewarded));
        type->Define("isRewardAdLoaded", LoadedQuery(AdvertKind::Rewarded));
        type->Define("showReward", Shower(AdvertKind::Rewarded));
        type->Define("getUniNativeAd", [*this] { return NativePlacement(); });
        return type;
    }

    // The name may carry a subpackage, as "view.AdViewClient" does. Only the kind decides which
    // advert is loaded or queried.
    Proxy Placement(const std::string& name, AdvertKind kind) const {
        const Proxy placement = Make("com.utility.ad." + name);
        placement->Define("load", Loader(kind)).Define("isLoaded", LoadedQuery(kind));
        return placement;
    }

    // Every construction answers the one view made here, so position and visibility are shared by
    // all who construct it. `destroy` only hides the banner, and the view still takes calls
    // afterwards.
    Proxy BannerView() const {
        const Proxy view = Placement("view.AdViewClient", AdvertKind::Banner);
        view->Define("setPosition",
                     [*this](Arguments arguments) { adverts.SetBannerAtTop(arguments.at(0) == topPosition); });
        view->Define("setVisibility",
                     [*this](Arguments arguments) { adverts.SetBannerVisible(arguments.at(0).AsBool()); });
        view->Define("getSuggestHeight", [*this] { return adverts.BannerHeight(); });
        view->Define("destroy", [*this] { adverts.SetBannerVisible(false); });
        return ClassOf(view, JavaBridge::constructor);
    }

    Proxy AppOpenAd() const {
        const Proxy type = Make("com.utility.ad.open.AppOpenAd");
        // Each construction makes a new object that keeps its third argument as the listener for
        // every later `fetchAd`. The lambda holds the name and not `type`, because a class that
        // owned itself through its own method would never be freed. The kind is the one behind
        // AdManager's `getOpenAd`, so an advert loaded by either route can be shown by the other.
        type->Define(JavaBridge::constructor, [*this, name = type->TypeName()](Arguments arguments) {
            const Proxy ad = Make(name);
            ad->Define("fetchAd",
                       [*this, listener = arguments.at(2).AsObject()] { adverts.Load(AdvertKind::AppOpen, listener); });
            ad->Define("isAdAvailable", LoadedQuery(AdvertKind::AppOpen));
            ad->Define("showAdIfAvailable", Shower(AdvertKind::AppOpen));
            return ad;
        });
        return type;
    }

    Proxy NativePlacement() const {
        const Proxy placement = Make("com.utility.ad.nativead.UniNativeAd");
        placement->Define("load", Loader(AdvertKind::Native));
        // Asks DesktopAdverts directly, not through LoadedQuery, so this check works on any
        // thread.
        placement->Define("isLoaded", [*this] { return adverts.IsLoaded(AdvertKind::Native); });
        placement->Define("getFirstValidAd",
                          [*this] { return adverts.IsLoaded(AdvertKind::Native) ? NativeAd() : nullptr; });
        return placement;
    }

    Proxy NativeAd() const {
        const Proxy ad = Make("com.utility.ad.nativead.NativeAd");
        // Shared by the lambdas below, so `destroy` makes this object report itself unloaded and
        // answer null data, while other native adverts and the texts are unaffected. It is atomic
        // because none of these methods is tied to a thread.
        const auto isAlive = std::make_shared<std::atomic<bool>>(true);
        for (const auto& [getter, text] : nativeTexts) ad->Define(getter, [text = text] { return text; });
        ad->Define("isLoaded", [isAlive] { return isAlive->load(); });
        ad->Define("hasIcon", [] { return true; });
        ad->Define("getNativeAdData", [*this, isAlive] { return *isAlive ? Make("java.lang.Object") : nullptr; });
        ad->Define("destroy", [isAlive] { *isAlive = false; });
        ad->Define("reload", [*this] { adverts.Reload(AdvertKind::Native); });
        ad->Define("createPopulateHelper", [*this] { return PopulateHelper(); });
        return ad;
    }

    /// The game draws the texts and the button, so only the two pictures are the view's.
    Proxy PopulateHelper() const {
        const Proxy helper =
            Make("com.utility.ad.nativead.PopulateHelper", {"setRootView", "setCtaView", "setHeadlineView"});
        // The setters and `populate` share these areas. Both picture views must be set before
        // `populate`, which passes on the areas as they are at that moment.
        const auto areas = std::make_shared<AdvertViews::Native>();
        helper->Define("setMediaView", [areas](Arguments arguments) { areas->media = RectOf(arguments.at(0)); });
        helper->Define("setIconView", [areas](Arguments arguments) { areas->icon = RectOf(arguments.at(0)); });
        helper->Define("populate", [*this, areas](Arguments arguments) {
            RequireUiThread();
            return NativeView(adverts.AddNativeView(*areas), arguments.at(1));
        });
        return helper;
    }

    // The number from AddNativeView ties this object to its drawn view for later calls. The parent
    // is only remembered, to be answered by `getParent`.
    Proxy NativeView(int id, const JavaValue& parent) const {
        const Proxy view = Make("android.view.View");
        view->Define("getParent", [parent] { return parent; });
        // Only the value of `VISIBLE` shows the view, so Android's `INVISIBLE` and `GONE` both
        // hide it.
        view->Define("setVisibility", [*this, id](Arguments arguments) {
            adverts.SetNativeViewVisible(id,
                                         arguments.at(0) == bridge.FindClass("android.view.View")->Field("VISIBLE"));
        });
        view->Define("onDetachedFromWindow", [*this, id] { adverts.RemoveNativeView(id); });
        return view;
    }

    Proxy EventsReporter() const {
        const Proxy reporter = Make("com.utility.vesk.report.VeskEventsReporter");
        reporter->Define("logEventInJsonType",
                         [](Arguments arguments) { Log::Info("Advert SDK event: {}", arguments.at(0).AsString()); });
        return ClassOf(reporter, "getInstance");
    }
};

}  // namespace

// The local Sdk may go when this returns, because the methods hold copies of it. The references
// inside those copies still point at the three arguments.
void RegisterAdvertClasses(DesktopBridge& bridge, DesktopAdverts& adverts, const AdvertScript& script) {
    const Sdk sdk{bridge, adverts, script};
    const Proxy analyticsReporter =
        sdk.ClassOf(sdk.Make("com.utility.firebase.report.FirebaseReporter"), JavaBridge::constructor);
    for (const Proxy& type : {sdk.ConfigUtility(), sdk.AdManager(), sdk.BannerView(), sdk.AppOpenAd(),
                              sdk.EventsReporter(), analyticsReporter}) {
        bridge.Register(type->TypeName(), type);
    }
}

}  // namespace Quillmoor
