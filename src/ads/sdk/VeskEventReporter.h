#pragma once

#include "device/JavaObject.h"

namespace Quillmoor {

/// Hands an event to the advert SDK's own analytics reporter.
struct VeskEventReporter {
    static void LogEvent(std::string_view label, const std::map<std::string, JavaValue>& param);
};

}  // namespace Quillmoor
