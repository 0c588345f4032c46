/*
 * Polls a request once a frame until it is done or out of time; the callback must not keep the
 * reference.
 */
#include "promo/ServerRequestUtil.h"

#include "engine/scene/GameTime.h"

namespace Quillmoor::ServerRequestUtil {

Routine DoServerRequest(std::unique_ptr<HttpRequest> request, Callback callback, float timeOut) {
    float timer = 0;
    while (!request->IsDone() && timer <= timeOut) {
        timer += GameTime::Delta();
        co_await NextFrame();
    }
    callback(request->Succeeded(), *request);
}

}  // namespace Quillmoor::ServerRequestUtil
