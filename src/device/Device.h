#pragma once

#include <functional>
#include <string>

#include "base/BuildSettings.h"

namespace Quillmoor {

class AnalyticsService;
class AttributionService;
class ConsentService;
class HttpClient;
class JavaBridge;
class NotificationScheduler;
class Preferences;
class PurchaseService;
class RemoteFlags;

/// Everything through which the game reaches the device that it runs on.
struct Device {
    /// The device of the innermost `DeviceScope`. There must be one.
    static Device& Current();

    std::string dataFolder;
    /// The name of the language that the device is set to, such as "French".
    std::string systemLanguage = "English";
    /// Empty when there is none.
    std::string contentServer{BuildSettings::contentServer};

    Preferences& preferences;
    JavaBridge& java;
    NotificationScheduler& notifications;
    AnalyticsService& analytics;
    AttributionService& attribution;
    HttpClient& http;
    ConsentService& consent;
    RemoteFlags& remoteFlags;
    PurchaseService& store;
    /// Hands a web or mail address to whatever the device opens it with. Main thread only.
    std::function<void(const std::string& url)> openUrl;
    /// What a support request says about the device.
    std::string operatingSystem;
    std::string model;
};

/// Makes a device the current one while it lives.
class DeviceScope {
public:
    explicit DeviceScope(Device& device);
    DeviceScope(const DeviceScope&) = delete;
    DeviceScope& operator=(const DeviceScope&) = delete;
    ~DeviceScope();

private:
    Device* outer;
};

}  // namespace Quillmoor
