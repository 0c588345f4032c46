#pragma once

#include <string>

#include "base/Color.h"

namespace Quillmoor {

/// Shows a local notification later, whether or not the app still runs.
class NotificationScheduler {
public:
    static constexpr const char* messageIcon = "message";

    struct Request {
        int id = 0;
        double delaySeconds = 0;
        std::string title;
        std::string message;
        std::string ticker;
        bool sound = false;
        bool vibrate = false;
        bool light = false;
        std::string smallIcon;
        Color smallIconColor;
        std::string largeIcon;
    };

    virtual ~NotificationScheduler() = default;

    /// Replaces a waiting notification of the same id.
    virtual void Schedule(const Request& request) = 0;
};

}  // namespace Quillmoor
