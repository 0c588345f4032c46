#pragma once

#include <optional>

#include "device/JavaObject.h"

namespace Quillmoor {

/// How the stand-in advert SDK behaves. Delays are seconds on the injected clock; an empty one means never.
struct AdvertScript {
    /// What `checkConfigUD` answers.
    bool announcesUpdate = false;
    std::optional<double> configUpdateDelay;
    std::optional<double> mediationDelay = 0;
    double loadDelay = 0.5;
    /// Sees every call first, on the caller's thread, under a name such as "AdManager.showReward".
    /// It may answer in the SDK's place, take its time, or throw `JavaException`.
    std::function<std::optional<JavaValue>(const std::string& call, const JavaArguments& arguments)> intercept;
};

}  // namespace Quillmoor
