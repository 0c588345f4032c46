/*
 * Makes the banner, interstitial and reward listeners before it calls back within the same call,
 * so the callback can already subscribe to them.
 */
#include "ads/sdk/DummyConfigUtilityClient.h"

namespace Quillmoor {

void DummyConfigUtilityClient::initialize(Ref<Component> gameobject, std::function<void()> initializeCallback) {
    monoBehaviourRef = std::move(gameobject);
    interadListener = std::make_shared<DummyInterstitialAdListener>();
    rewardListener = std::make_shared<DummyRewardVideoAdListener>();
    bannerListener = std::make_shared<DummyBannerAdListener>();
    if (initializeCallback) initializeCallback();
}

}  // namespace Quillmoor
