#pragma once

#include "ads/sdk/AdObjects.h"
#include "ads/sdk/IConfigUtilityClient.h"
#include "ads/sdk/SdkCalls.h"

namespace Quillmoor {

/// The client of the in-house Android advert SDK. It starts the SDK, gives its remote configuration a moment to
/// arrive, has the advert objects created, and reports ready after a bounded time whatever became of all that.
class ConfigUtilityClient final : public IConfigUtilityClient {
public:
    explicit ConfigUtilityClient(AdSwitches switches = {}) : objects(std::make_shared<AdObjects>(switches)) {}

    void initialize(Ref<Component> gameobject, std::function<void()> initializeCallback) override;
    void UpdateOrientation(int targetOri) override;

    int getSuggestBannerAdHeight() override;
    void ShowBanner(int placeid, BannerPosition pos) override;
    void SetBannerVisibility(bool show) override;
    void SetBannerVisibility(bool show, bool autopause) override;
    void SetPreferedBannerSize(BannerSize size) override;
    void ForceUpdateBannerPosition(BannerPosition pos) override;
    bool IsBannerLoaded() override { return Block(BannerLoaded()); }
    Routine IsBannerLoadedCo(Answer callback) override;
    int getCurrentSuggestBannerAdHeight() override;

    void LoadInterstitial() override;
    bool IsInterstitialLoaded(int) override { return Block(Loaded(objects->interad)); }
    Routine IsInterstitialLoadedCo(int, Answer callback) override {
        return SdkCalls::Ask(Loaded(objects->interad), callback);
    }
    bool ShowInterstitial(int plaiceid) override { return Block(InterstitialShown(plaiceid)); }
    Routine ShowInterstitialCo(int plaiceid, Answer callback) override {
        return SdkCalls::Ask(InterstitialShown(plaiceid), callback);
    }

    void LoadRewardVideo() override;
    bool IsRewardLoaded() override { return Block(RewardLoaded()); }
    Routine IsRewardLoadedCo(Answer callback) override { return SdkCalls::Ask(RewardLoaded(), callback); }
    bool ShowRewardAd() override { return Block(RewardShown()); }
    Routine ShowRewardAdCo(Answer callback) override { return SdkCalls::Ask(RewardShown(), callback); }

    void LoadOpenAd() override;
    bool IsOpenAdLoaded(int) override { return Block(Loaded(objects->openad)); }
    Routine IsOpenAdLoadedCo(int, Answer callback) override { return SdkCalls::Ask(Loaded(objects->openad), callback); }
    bool ShowOpenAd(int placeid) override { return Block(OpenAdShown(placeid)); }
    Routine ShowOpenAdCo(int placeid, Answer callback) override {
        return SdkCalls::Ask(OpenAdShown(placeid), callback);
    }

    void LoadNativeAd() override;
    bool IsNativeAdLoaded() override;
    JavaRef GetValidNativeAd() override;
    void ReloadNativeAd(JavaRef nativead) override;

    void CleanUp() override;

private:
    using Question = SdkCalls::Question;

    /// Answers whether a configuration update is on its way.
    bool StartSdk(const JavaRef& activity);
    void CreateListeners();

    // What the blocking and the routine forms ask. Each is empty while its object does not exist.
    Question BannerLoaded() const;
    Question Loaded(const AdObjects::Published& placement) const;
    Question InterstitialShown(int placeid) const;
    Question OpenAdShown(int placeid) const;
    Question RewardLoaded() const;
    Question RewardShown() const;
    bool Block(Question question);

    std::shared_ptr<AdObjects> objects;
    bool isInitialed = false;
    /// One blocking call at a time.
    std::mutex blocking;
};

}  // namespace Quillmoor
