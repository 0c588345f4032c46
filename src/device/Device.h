#pragma once

#include <string>

#include "base/BuildSettings.h"

namespace Quillmoor {

class AnalyticsService;
class AttributionService;
class JavaBridge;
class NotificationScheduler;
class Preferences;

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
