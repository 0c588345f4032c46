#pragma once

#include "device/HttpClient.h"
#include "engine/scene/Routine.h"

namespace Quillmoor::ServerRequestUtil {

inline constexpr float defaultTimeOut = 4;

using Callback = std::function<void(bool succeeded, const HttpRequest& request)>;

/// Waits for a request, at most `timeOut` seconds of game time, calls back, and then releases or abandons it.
Routine DoServerRequest(std::unique_ptr<HttpRequest> request, Callback callback, float timeOut = defaultTimeOut);

}  // namespace Quillmoor::ServerRequestUtil
