#pragma once

#include <functional>
#include <memory>

#include "base/Event.h"
#include "config/InterRequestSource.h"
#include "config/RewardRequestSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Quillmoor {

class BlackCover;
class ControlMain;
class IConfigUtilityClient;
class JavaObject;
class MainThreadQueue;
class PushManager;
class Timer;

/// Owns the advert SDK's client and applies the game's advert rules: the banner and the promotion panel in its place,
/// paced interstitials, and rewarded videos. Until the SDK is ready, every query answers false.
///
/// Whether adverts are on at all is `ControlMain`'s decision, so screens show adverts through it.
/// Every event is raised on the main thread, and everything but `AddAction` must be called there.
class ControlAds : public Component {
public:
    static inline Ref<ControlAds> Instance;

    Ref<ControlMain> control;
    Prefab prePushManager;
    /// Hosts the promotion panel.
    Ref<Node> pushAdCanvas;
    Prefab preBlackCover;
    Prefab preLoadingImage;

    /// With `BannerHeight`, and only on a change.
    Event<float> OnBannerVisibility;
    Event<float> OnBannerInvisibility;
    /// A rewarded video was dismissed: what it was asked for, and whether it earned its reward.
    Event<RewardRequestSource, bool> OnRewardComplete;
    /// A rewarded video has loaded.
    Event<> OnRewardSuccess;
    Event<> OnBlackCoverShow;
    Event<> OnBlackCoverHide;
    /// Not raised while native adverts are off.
    Event<> OnNativeAdShow;

    /// Whether this level's level-complete screen should ask for a native advert.
    bool IsNeedNative = false;

    ControlAds();
    ~ControlAds() override;

    /// In canvas units; 0 until the SDK knows it.
    static float BannerHeight();
    /// Whether the game wants the banner shown, and so leaves room for it.
    bool IsBannerVisibility() const { return bannerVisibility; }
    bool IsBannerLoaded();
    void SetBannerVisibility(bool visibility);
    /// Hides the banner's view only: its room stays free, and no event is raised.
    void SetBannerHide(bool hide);
    /// Shows or withdraws the promotion panel. Answers whether it is shown now.
    bool TryShowPushAd(bool show);

    /// One is loaded, and the last one was long enough ago.
    bool IsInterstitialLoaded();
    /// Whether it was shown. The close of one for `GameWin` sets `ControlGame::isInterClose`.
    bool ShowInterstitial(InterRequestSource source);
    /// Covers the screen for a moment, then has `ControlMain` show the interstitial for a return to the app.
    void ShowBlackCover();

    bool IsRewardLoaded();
    /// `OnRewardComplete` follows, unless no video is loaded.
    void ShowRewardVideo(RewardRequestSource source);

    // Native adverts are off.
    bool IsNativeAdLoaded() const { return false; }
    void ReloadNativeAd(const std::shared_ptr<JavaObject>& /*nativeAd*/) {}

    /// Queues work for the next frame step. Safe on any thread.
    void AddAction(std::function<void()> action);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Update() override;

    void InitializePushAd();
    void ShowBanner();
    void RefreshBanner();

    void LoadInterstitial();
    Routine WaitInterClose();
    void InterstitialOnClosed();
    void DoSomethingOnInterClose();
    Routine WaitInterShow();
    void HideBlackCover();

    void LoadRewardVideo();
    void RewardAdOnShow() { isFinished = false; }
    void RewardAdOnFinishWithRewarded() { isFinished = true; }
    void RewardAdOnClosed() { OnRewardComplete.Raise(rewardSource, isFinished); }
    void RewardAdOnSuccess() { OnRewardSuccess.Raise(); }

    void NativeAdShow() { OnNativeAdShow.Raise(); }

    std::unique_ptr<IConfigUtilityClient> configClient;
    /// Shared with the SDK's listeners, which may be called after this controller is gone.
    std::shared_ptr<MainThreadQueue> actionQueue;

    bool bannerVisibility = false;
    bool refresh = false;
    int refreshCount = 0;

    std::unique_ptr<Timer> fullAdTimer;
    InterRequestSource interSource = InterRequestSource::ApplicationPause;
    bool isShowInterNow = false;
    bool isOnInterClose = false;
    Ref<BlackCover> blackCover;

    RewardRequestSource rewardSource = RewardRequestSource::FreeCoinsClaim;
    bool isFinished = false;

    Ref<PushManager> pushManager;
    bool isPushAdShow = false;
};

}  // namespace Quillmoor
