#pragma once

#include "ads/sdk/ListenerProxies.h"
#include "ads/sdk/SdkCalls.h"

namespace Quillmoor {

/// Drives the SDK's app-open advert, which decides by itself how long a fetched advert stays valid.
class GoogleOpenAds {
public:
    const std::shared_ptr<InterstitialAdListener> listener = std::make_shared<InterstitialAdListener>();

    /// Throws `JavaException` when the SDK cannot make its object.
    GoogleOpenAds();

    void fetchAd();
    Routine isAdAvailable(SdkCalls::Answer callback);
    /// The callback hears whether one was shown.
    Routine showAdIfAvailable(SdkCalls::Answer callback);

private:
    JavaRef googleOpenAds;
};

}  // namespace Quillmoor
