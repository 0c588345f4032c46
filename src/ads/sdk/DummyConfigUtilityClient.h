/*
 * Answers for the advert SDK with fixed results. Load, show and layout requests change nothing, a
 * blocking question answers false at once, and its routine form gives the same false through the
 * callback one frame later. Game code can therefore follow the same paths as with real adverts,
 * and simply ends in the branch for a refused one. Only `initialize` changes state: it keeps the
 * owner, on which the inherited delayed calls run, and makes listeners.
 */
#pragma once

#include <array>
#include <string_view>

#include "ads/sdk/IConfigUtilityClient.h"
#include "ads/sdk/SdkCalls.h"

namespace Quillmoor {

// Listeners that take subscriptions and never raise anything.
struct DummyBannerAdListener : IBannerAdListener {};
struct DummyInterstitialAdListener : IInterstitialAdListener {};
struct DummyRewardVideoAdListener : IRewardVideoAdListener {};
struct DummyUniNativeAdListener : IUniNativeAdListener {};

/// The client for a host without the advert SDK: it is ready at once and never has an advert.
class DummyConfigUtilityClient final : public IConfigUtilityClient {
public:
    static constexpr std::array<std::string_view, 1> BannerADID = {"dummyid"};
    static constexpr std::array<std::string_view, 1> InterADID = {"dummyid"};

    void initialize(Ref<Component> gameobject, std::function<void()> initializeCallback) override;
    void UpdateOrientation(int) override {}

    int getSuggestBannerAdHeight() override { return bannerHeight; }
    void ShowBanner(int, BannerPosition) override {}
    void SetBannerVisibility(bool) override {}
    void SetBannerVisibility(bool, bool) override {}
    void SetPreferedBannerSize(BannerSize) override {}
    void ForceUpdateBannerPosition(BannerPosition) override {}
    bool IsBannerLoaded() override { return false; }
    // The refusal waits a frame so that the callback does not run inside the caller's own step. An
    // empty callback is accepted, and the routine then just ends.
    Routine IsBannerLoadedCo(Answer callback) override { return SdkCalls::RefuseNextFrame(callback); }
    int getCurrentSuggestBannerAdHeight() override { return bannerHeight; }

    void LoadInterstitial() override {}
    bool IsInterstitialLoaded(int) override { return false; }
    Routine IsInterstitialLoadedCo(int, Answer callback) override { return SdkCalls::RefuseNextFrame(callback); }
    // False is the whole outcome: the listener raises no show or dismiss event afterwards, so a
    // caller must carry on from this answer and not wait for one.
    bool ShowInterstitial(int) override { return false; }
    Routine ShowInterstitialCo(int, Answer callback) override { return SdkCalls::RefuseNextFrame(callback); }

    void LoadRewardVideo() override {}
    bool IsRewardLoaded() override { return false; }
    Routine IsRewardLoadedCo(Answer callback) override { return SdkCalls::RefuseNextFrame(callback); }
    bool ShowRewardAd() override { return false; }
    Routine ShowRewardAdCo(Answer callback) override { return SdkCalls::RefuseNextFrame(callback); }

    void LoadOpenAd() override {}
    bool IsOpenAdLoaded(int) override { return false; }
    Routine IsOpenAdLoadedCo(int, Answer callback) override { return SdkCalls::RefuseNextFrame(callback); }
    bool ShowOpenAd(int) override { return false; }
    Routine ShowOpenAdCo(int, Answer callback) override { return SdkCalls::RefuseNextFrame(callback); }

    void LoadNativeAd() override {}
    bool IsNativeAdLoaded() override { return false; }
    // Null agrees with `IsNativeAdLoaded`, which is false here.
    JavaRef GetValidNativeAd() override { return nullptr; }
    void ReloadNativeAd(JavaRef) override {}

    // The owner and the listeners stay in place, so subscriptions outlive this call.
    void CleanUp() override {}

private:
    // Both height getters return this, before and after `initialize`, so a layout that asks for
    // the height gets 150 even though no banner appears.
    static constexpr int bannerHeight = 150;
};

}  // namespace Quillmoor
