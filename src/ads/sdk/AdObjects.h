#pragma once

#include <atomic>
#include <mutex>

#include "ads/sdk/IConfigUtilityClient.h"

namespace Quillmoor {

/// Which of the SDK's advert objects are created.
struct AdSwitches {
    bool USEBANNER = true;
    bool USEINTER = true;
    bool USENATIVE = false;
    bool USEOPEN = false;
};

/// The SDK's advert objects and the progress of their creation: the part of `ConfigUtilityClient` that the main thread
/// shares with the UI thread and the SDK's own, and that they may keep alive a little longer than the client.
class AdObjects : public std::enable_shared_from_this<AdObjects> {
public:
    /// An object that one thread creates and others read. Empty until then.
    class Published {
    public:
        JavaRef Get() const;
        void Set(JavaRef created);

    private:
        mutable std::mutex mutex;
        JavaRef object;
    };

    /// The SDK's static advert class.
    Published admanager;
    Published adview;
    Published interad;
    Published nativead;
    Published openad;

    std::atomic<BannerSize> preferedBannerSize = BannerSize::Banner_Adaptive;
    /// Creation has ended, well or badly.
    std::atomic<bool> adCreatingFinished = false;
    /// The mediation layer is ready.
    std::atomic<bool> maxFinished = false;

    explicit AdObjects(AdSwitches switches) : switches(switches) {}

    bool IsReady() const { return adCreatingFinished && maxFinished; }
    /// Has the UI thread create the objects. Any thread may call it; only the first call counts.
    void initialAdManager(const JavaRef& activity);

private:
    void Create(const JavaRef& activity, const JavaRef& mediationListener);

    const AdSwitches switches;
    std::atomic<bool> adCreating = false;
};

}  // namespace Quillmoor
