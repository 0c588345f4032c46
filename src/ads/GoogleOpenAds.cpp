/*
 * Wraps one Java app-open advert, made with the unit id and the shared listener, and forwards
 * fetching, the availability question and showing to it; every lambda holds its own reference to
 * the Java object, so none of them needs this wrapper to be alive.
 */
#include "ads/GoogleOpenAds.h"

#include "device/Device.h"
#include "device/JavaBridge.h"

namespace Quillmoor {

GoogleOpenAds::GoogleOpenAds() {
    JavaBridge& java = Device::Current().java;
    const std::string unit = fmt::format("{}{}", BuildSettings::adPublisherPrefix, BuildSettings::adNetworkAppOpen);
    googleOpenAds = java.New("com.utility.ad.open.AppOpenAd", java.CurrentActivity(), unit, listener);
}

void GoogleOpenAds::fetchAd() {
    SdkCalls::Post([ads = googleOpenAds] { ads->Call("fetchAd"); });
}

Routine GoogleOpenAds::isAdAvailable(SdkCalls::Answer callback) {
    return SdkCalls::Ask([ads = googleOpenAds] { return ads->Call("isAdAvailable").AsBool(); }, std::move(callback));
}

Routine GoogleOpenAds::showAdIfAvailable(SdkCalls::Answer callback) {
    // The activity is looked up here, when the routine is asked for, not when the SDK call runs.
    const auto show = [ads = googleOpenAds, activity = Device::Current().java.CurrentActivity()] {
        return ads->Call("showAdIfAvailable", activity).AsBool();
    };
    return SdkCalls::Ask(show, std::move(callback));
}

}  // namespace Quillmoor
