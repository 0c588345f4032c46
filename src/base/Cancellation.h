#pragma once

#include <atomic>
#include <memory>

namespace Quillmoor {

/// A flag shared between whoever starts a job and the job itself. Copies share the flag.
class CancellationToken {
public:
    bool IsCancelled() const { return flag->load(std::memory_order_relaxed); }
    void Cancel() const { flag->store(true, std::memory_order_relaxed); }

    /// Cancels whatever holds a copy, and starts afresh for the next job.
    CancellationToken& Renew() {
        Cancel();
        return *this = CancellationToken();
    }

private:
    std::shared_ptr<std::atomic<bool>> flag = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace Quillmoor
