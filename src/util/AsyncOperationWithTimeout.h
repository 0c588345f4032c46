#pragma once

#include <functional>

#include "engine/scene/GameTime.h"
#include "engine/scene/Routine.h"

namespace Quillmoor {

/// Lets a routine wait for a background operation, but only for so much game time:
///
///     const AsyncOperationWithTimeout download([&] { return request->IsDone(); }, 4);
///     co_await download.Finished();
///     if (!download.IsDone()) …
class AsyncOperationWithTimeout {
public:
    /// `asyncOperation` answers whether the operation has finished.
    AsyncOperationWithTimeout(std::function<bool()> asyncOperation, float timeoutLimit)
        : asyncOperation(std::move(asyncOperation)), timeoutLimit(timeoutLimit) {}

    bool IsDone() const { return asyncOperation(); }
    bool KeepWaiting() const { return GameTime::Now() - startTime <= timeoutLimit && !IsDone(); }

    Wait Finished() const {
        return Until([this] { return !KeepWaiting(); });
    }

private:
    std::function<bool()> asyncOperation;
    double startTime = GameTime::Now();
    float timeoutLimit;
};

}  // namespace Quillmoor
