#pragma once

#include <mutex>

#include "device/desktop/DesktopOptions.h"
#include "device/desktop/adverts/AdvertScreen.h"

namespace Quillmoor {

class DesktopBridge;

/// The inner working of the stand-in advert SDK, whose classes `RegisterAdvertClasses` puts on the bridge.
/// In the mode `None` every load fails; in `Demo` each placement is kept filled with a placeholder.
///
/// Safe on any thread. A listener is never called from inside an operation: `Poll` hands the calls that are due to the
/// callback thread, so that a run on a virtual clock sees them in the same frames every time.
class DesktopAdverts {
public:
    DesktopAdverts(DesktopBridge& bridge, const DesktopOptions& options);

    /// Between two frames, on the main thread. In the mode `Demo` it needs a running engine.
    void Poll();

    void CallLater(std::optional<double> delay, JavaRef listener, std::string method);

    void Load(AdvertKind kind, JavaRef listener);
    /// Loads again for the same listener.
    void Reload(AdvertKind kind);
    bool IsLoaded(AdvertKind kind);
    /// False when none is loaded, or the screen is taken.
    bool ShowFullScreen(AdvertKind kind);

    /// In pixels; 0 until the first poll, and in the mode `None`.
    int BannerHeight();
    void SetBannerVisible(bool isVisible);
    void SetBannerAtTop(bool isAtTop);

    /// Answers the view's number.
    int AddNativeView(const AdvertViews::Native& view);
    void SetNativeViewVisible(int id, bool isVisible);
    void RemoveNativeView(int id);

private:
    struct Placement {
        JavaRef listener;
        std::optional<double> loadEnd;
        bool isLoaded = false;
    };

    struct Callback {
        JavaRef listener;
        std::string method;
        JavaArguments arguments;
    };

    void Draw(double seconds);

    // These need the lock.
    void BeginLoad(AdvertKind kind);
    void FinishLoad(AdvertKind kind);
    void FinishFullScreen(AdvertScreen::Ending ending);
    void Tell(AdvertKind kind, std::string method, JavaArguments details = {});

    DesktopBridge& bridge;
    const bool isDemo;
    const double loadDelay;
    AdvertScreen screen;
    std::optional<double> lastPoll;

    std::mutex mutex;
    /// Seconds from the first poll to the last.
    double now = 0;
    /// By the time at which they are due.
    std::multimap<double, Callback> callbacks;
    std::map<AdvertKind, Placement> placements;
    AdvertViews views;
    bool isBannerVisible = true;
    int bannerHeight = 0;
    int lastNativeView = 0;
};

}  // namespace Quillmoor
