#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "base/Cancellation.h"
#include "base/Ref.h"
#include "engine/Ambient.h"

namespace Quillmoor {

/// The worker threads. A job is handed everything that it reads, and its result lands on the main thread.
class Jobs : public Ambient<Jobs> {
public:
    Jobs();
    /// Cancels what is left and waits for the workers.
    ~Jobs();

    /// Runs `work()` on a worker, then `land(result)` in a later frame, unless by then the token is cancelled
    /// or the owner destroyed. Work that throws is logged and lands nothing.
    template <class Work, class Land>
    static void Run(const Tracked& owner, CancellationToken token, Work work, Land land) {
        auto result = std::make_shared<std::optional<decltype(work())>>();
        Current().Submit(
            owner, std::move(token), [result, work = std::move(work)]() mutable { result->emplace(work()); },
            [result, land = std::move(land)]() mutable { land(std::move(**result)); });
    }

    /// The same for work without a result.
    void Submit(const Tracked& owner, CancellationToken token, std::function<void()> work, std::function<void()> land);
    /// Runs the continuations of the finished jobs, oldest first.
    void LandFinished();
    /// Blocks until every job has finished, which makes a scripted run independent of the machine's speed.
    void Drain();
    /// Cancels every job and waits for those under way.
    void CancelAll();

private:
    struct Pool;
    std::unique_ptr<Pool> pool;
};

}  // namespace Quillmoor
