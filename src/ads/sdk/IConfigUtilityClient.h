#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/sdk/AdListeners.h"
#include "device/JavaObject.h"
#include "engine/scene/Component.h"

namespace Quillmoor {

/// The SDK takes both enumerations as numbers.
enum class BannerSize {
    Banner_Smart = 1,
    Banner_Height_50,
    Banner_Height_90,
    Banner_320_50,
    Banner_768_90,
    Banner_Adaptive
};
enum class BannerPosition { Top = 1, Bottom };

/// A maker of the advert configuration that the SDK uses until its remote one arrives.
class ILocalConfigCreator {
public:
    virtual ~ILocalConfigCreator() = default;
    virtual std::string CreateLocalConfig() = 0;
};

/// The game's only door to an advert SDK. Main thread only.
/// An operation that ends in Co is the routine form of its blocking twin; its callback may be empty.
class IConfigUtilityClient {
public:
    using Answer = std::function<void(bool)>;

    /// Made by `initialize`.
    std::shared_ptr<IBannerAdListener> bannerListener;
    std::shared_ptr<IInterstitialAdListener> interadListener;
    std::shared_ptr<IRewardVideoAdListener> rewardListener;
    std::shared_ptr<IUniNativeAdListener> nativeListener;
    std::shared_ptr<IInterstitialAdListener> openadListener;

    std::unique_ptr<ILocalConfigCreator> localConfigCreator;

    virtual ~IConfigUtilityClient() = default;

    /// Starts the SDK. The client's routines run on `gameobject`, and the callback runs once, when the SDK is ready.
    virtual void initialize(Ref<Component> gameobject, std::function<void()> initializeCallback) = 0;
    virtual void UpdateOrientation(int targetOri) = 0;

    virtual int getSuggestBannerAdHeight() = 0;
    virtual void ShowBanner(int placeid, BannerPosition pos) = 0;
    virtual void SetBannerVisibility(bool show) = 0;
    virtual void SetBannerVisibility(bool show, bool autopause) = 0;
    /// Call it before `initialize`.
    virtual void SetPreferedBannerSize(BannerSize size) = 0;
    virtual void ForceUpdateBannerPosition(BannerPosition pos) = 0;
    virtual bool IsBannerLoaded() = 0;
    virtual Routine IsBannerLoadedCo(Answer callback) = 0;
    virtual int getCurrentSuggestBannerAdHeight() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialLoaded(int placeid) = 0;
    virtual Routine IsInterstitialLoadedCo(int placeid, Answer callback) = 0;
    virtual bool ShowInterstitial(int plaiceid) = 0;
    virtual Routine ShowInterstitialCo(int plaiceid, Answer callback) = 0;

    virtual void LoadRewardVideo() = 0;
    virtual bool IsRewardLoaded() = 0;
    virtual Routine IsRewardLoadedCo(Answer callback) = 0;
    virtual bool ShowRewardAd() = 0;
    virtual Routine ShowRewardAdCo(Answer callback) = 0;

    virtual void LoadOpenAd() = 0;
    virtual bool IsOpenAdLoaded(int placeid) = 0;
    virtual Routine IsOpenAdLoadedCo(int placeid, Answer callback) = 0;
    virtual bool ShowOpenAd(int placeid) = 0;
    virtual Routine ShowOpenAdCo(int placeid, Answer callback) = 0;

    virtual void LoadNativeAd() = 0;
    virtual bool IsNativeAdLoaded() = 0;
    /// Empty when there is none.
    virtual JavaRef GetValidNativeAd() = 0;
    virtual void ReloadNativeAd(JavaRef nativead) = 0;

    virtual void CleanUp() = 0;

    /// Runs `action` on the owner after `delay` seconds of game time; without an owner, at once or never.
    void TryInvoke(std::function<void()> action, float delay, bool directCallIfFailed);
    void CallStartCoroutine(Routine action, float delay);

protected:
    /// The owner.
    Ref<Component> monoBehaviourRef;
};

}  // namespace Quillmoor
