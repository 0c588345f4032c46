#pragma once

#include <optional>
#include <string>

#include "ads/sdk/SdkEvent.h"

/// What each kind of advert reports to the game, whichever client stands behind it.
namespace Quillmoor {

/// Which network filled the placement, and with which unit.
struct AdLoadedEventArgs {
    std::optional<std::string> Source;
    std::optional<std::string> Id;
};

struct AdErrorEventArgs {
    std::optional<std::string> ErrorMsg;
};

struct IBannerAdListener : SdkListener {
    SdkEvent<> OnSuccess;
    SdkEvent<> OnFailure;
    SdkEvent<> OnClick;
};

struct IInterstitialAdListener : SdkListener {
    SdkEvent<> OnSuccess;
    SdkEvent<> OnFailure;
    SdkEvent<AdLoadedEventArgs> OnShow;
    SdkEvent<> OnClick;
    SdkEvent<> OnDismiss;
};

struct IRewardVideoAdListener : SdkListener {
    SdkEvent<> OnSuccess;
    SdkEvent<> OnFailure;
    SdkEvent<AdLoadedEventArgs> OnShow;
    SdkEvent<> OnFinishWithReward;
    SdkEvent<> OnClick;
    SdkEvent<> OnDismiss;
};

struct IUniNativeAdListener : SdkListener {
    SdkEvent<> OnSuccess;
    SdkEvent<AdErrorEventArgs> OnFailure;
    SdkEvent<> OnClick;
    SdkEvent<> OnShow;
    SdkEvent<> OnMediaDownloaded;
};

}  // namespace Quillmoor
