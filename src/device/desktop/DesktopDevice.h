#pragma once

#include "device/Device.h"
#include "device/desktop/CurlHttpClient.h"
#include "device/desktop/DesktopBridge.h"
#include "device/desktop/DesktopOptions.h"
#include "device/desktop/JournalServices.h"
#include "device/desktop/SqlitePreferences.h"
#include "device/desktop/adverts/DesktopAdverts.h"
#include "device/desktop/store/DesktopStore.h"

namespace Quillmoor {

/// The desktop standing in for a phone. It is `Device::Current()` while it lives, and must outlive the game.
class DesktopDevice {
public:
    explicit DesktopDevice(DesktopOptions options);
    ~DesktopDevice();

    Device& device() { return record; }
    const DesktopOptions& options() const { return settings; }
    /// Where further stand-ins register their classes.
    DesktopBridge& bridge() { return java; }

    /// Between two frames, also while the game is paused: delivers the toasts, and moves the adverts and the store on.
    void Poll();
    /// Waits until the bridge's threads are idle.
    void Drain() { java.Drain(); }
    bool HasOpenRequests() const { return http.HasOpenRequests(); }

private:
    DesktopOptions settings;
    SqlitePreferences preferences;
    CurlHttpClient http;
    DesktopBridge java;
    JournalNotifications notifications;
    JournalAnalytics analytics;
    JournalAttribution attribution;
    JournalConsent consent;
    JournalRemoteFlags remoteFlags;
    DesktopAdverts adverts{java, settings};
    DesktopStore store;
    Device record;
    DeviceScope scope{record};
};

}  // namespace Quillmoor
