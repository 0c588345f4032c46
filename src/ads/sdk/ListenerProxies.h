#pragma once

#include "ads/sdk/AdListeners.h"
#include "device/JavaObject.h"

/// The SDK's Java listener interfaces, implemented on the game's side. Each turns a callback into an event,
/// on whichever thread the SDK calls it.
namespace Quillmoor {

struct BannerAdListener : JavaProxy, IBannerAdListener {
    BannerAdListener();
};

/// Also listens to app-open adverts.
struct InterstitialAdListener : JavaProxy, IInterstitialAdListener {
    InterstitialAdListener();
};

struct RewardVideoAdListener : JavaProxy, IRewardVideoAdListener {
    RewardVideoAdListener();
};

struct UniNativeAdListener : JavaProxy, IUniNativeAdListener {
    UniNativeAdListener();
};

struct ConfigCenterUpdateListener : JavaProxy, SdkListener {
    ConfigCenterUpdateListener();

    SdkEvent<> OnConfigCenterUpdated;
};

struct MediationInitializeListener : JavaProxy, SdkListener {
    MediationInitializeListener();

    SdkEvent<> OnMediationInitialized;
};

/// The game wants none of this interface's callbacks.
struct AdManagerInitializeListener : JavaProxy {
    AdManagerInitializeListener() : JavaProxy("com.utility.ad.AdManagerInitializeListener") {}
};

}  // namespace Quillmoor
