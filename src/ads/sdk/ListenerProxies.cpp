/*
 * Connects the SDK's Java callbacks to the game's events. Each constructor gives the proxy base
 * the name of a Java interface and defines a handler for each callback the game wants. When the
 * SDK calls, the handler may write a log line and then raises the event with the listener as
 * sender. Interfaces and callbacks are matched by text, so a misspelt name still compiles.
 */
#include "ads/sdk/ListenerProxies.h"

#include "base/Log.h"

namespace Quillmoor {
namespace {

// A missing argument and a null one both come out empty, so a short or partly null callback still
// raises its event.
std::optional<std::string> TextAt(const JavaArguments& arguments, std::size_t index) {
    if (index >= arguments.size() || arguments[index].IsNull()) return {};
    return arguments[index].AsString();
}

/// A callback that writes its console line, if it has one, and raises an event without arguments.
auto Relay(SdkListener& sender, SdkEvent<>& event, std::string_view line = {}) {
    // Holds references to the listener and its event and a view of the line, so all three must
    // outlive the handler. The constructors below pass themselves, their own members and string
    // literals.
    return [&sender, &event, line] {
        if (!line.empty()) Log::Info("{}", line);
        event.Raise(sender);
    };
}

/// The first argument of every callback is the SDK's advert object, which the game has no use for.
auto Relay(SdkListener& sender, SdkEvent<AdLoadedEventArgs>& event) {
    return [&sender, &event](const JavaArguments& arguments) {
        // With three arguments the event gets the second and third. With one, index 1 is not below
        // the size of 1, so both texts are empty.
        event.Raise(sender, {TextAt(arguments, 1), TextAt(arguments, 2)});
    };
}

}  // namespace

BannerAdListener::BannerAdListener() : JavaProxy("com.utility.ad.view.AdViewListener") {
    Define("onSuccess", Relay(*this, OnSuccess, "banner ad loaded"));
    Define("onFailure", Relay(*this, OnFailure));
    Define("onClick", Relay(*this, OnClick));
}

InterstitialAdListener::InterstitialAdListener() : JavaProxy("com.utility.ad.interstitial.InterstitialAdListener") {
    // App-open adverts write this line too, since they share this listener type.
    Define("onSuccess", Relay(*this, OnSuccess, "inter ad loaded"));
    Define("onFailure", Relay(*this, OnFailure, "inter ad failed to load"));
    Define("onShow", Relay(*this, OnShow));
    Define("onClick", Relay(*this, OnClick));
    Define("onDismiss", Relay(*this, OnDismiss));
}

RewardVideoAdListener::RewardVideoAdListener() : JavaProxy("com.utility.ad.rewarded.RewardedAdListener") {
    Define("onSuccess", Relay(*this, OnSuccess, "reward ad loaded"));
    Define("onFailure", Relay(*this, OnFailure, "reward ad failed to load"));
    Define("onShow", Relay(*this, OnShow));
    Define("onFinishWithReward", Relay(*this, OnFinishWithReward));
    Define("onClick", Relay(*this, OnClick));
    Define("onDismiss", Relay(*this, OnDismiss));
}

UniNativeAdListener::UniNativeAdListener() : JavaProxy("com.utility.ad.nativead.UniNativeAdListener") {
    Define("onSuccess", Relay(*this, OnSuccess));
    // Written out because this event is built from one text, the second argument.
    Define("onFailure", [this](const JavaArguments& arguments) { OnFailure.Raise(*this, {TextAt(arguments, 1)}); });
    Define("onClick", Relay(*this, OnClick));
    Define("onShow", Relay(*this, OnShow));
    Define("onMediaDownloaded", Relay(*this, OnMediaDownloaded));
}

// The dollar sign is Java's runtime name for a type nested in another; a dot there would name a
// different class.
ConfigCenterUpdateListener::ConfigCenterUpdateListener()
    : JavaProxy("com.utility.config.ConfigCenter$OnConfigCenterUpdateListener") {
    Define("onConfigCenterUpdated", Relay(*this, OnConfigCenterUpdated, "config center update successful"));
}

MediationInitializeListener::MediationInitializeListener() : JavaProxy("com.utility.ad.MediationInitializeListener") {
    Define("onMediationInitialized", Relay(*this, OnMediationInitialized, "Mediation Initialized"));
}

}  // namespace Quillmoor
