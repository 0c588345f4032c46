/*
 * Runs work on a few threads and hands the outcome back to the main thread. Submit stores the job
 * in the main thread's list and queues a raw pointer to it for the workers. A worker performs it
 * and sets its state, and LandFinished later runs the continuation and discards the job. The mutex
 * guards the queue, while the list of open jobs is left to the main thread.
 */
#include "engine/jobs/Jobs.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "base/Log.h"

namespace Quillmoor {
namespace {

constexpr int workerCount = 3;

struct Job {
    enum class State { Pending, Succeeded, Dropped };

    Ref<const Tracked> owner;
    CancellationToken token;
    std::function<void()> work;
    std::function<void()> land;
    // Atomic because LandFinished reads it without taking the mutex.
    std::atomic<State> state = State::Pending;

    State Perform() const {
        // Checked once, before the work begins; work that is already running goes on to its end.
        if (token.IsCancelled()) return State::Dropped;
        try {
            work();
            return State::Succeeded;
        } catch (const std::exception& failure) {
            Log::Error("A background job failed: {}", failure.what());
            return State::Dropped;
        }
    }
};

}  // namespace

struct Jobs::Pool {
    /// Main thread only. A job stays here until a worker is done with it.
    std::vector<std::unique_ptr<Job>> open;

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Job*> queue;
    // Declared last and so destroyed first: the threads are stopped and joined while the mutex,
    // condition and queue they use still exist.
    std::vector<std::jthread> workers;

    void Work(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // Gives false only when a stop is requested and the queue is empty, so queued jobs are
        // still taken after a stop request.
        while (changed.wait(lock, stop, [&] { return !queue.empty(); })) {
            Job& job = *queue.front();
            queue.pop_front();
            lock.unlock();
            const auto outcome = job.Perform();
            lock.lock();
            // Set under the mutex, so that Drain cannot check the state and then miss the
            // notification before it starts to wait.
            job.state = outcome;
            changed.notify_all();
        }
    }
};

Jobs::Jobs() : pool(std::make_unique<Pool>()) {
    for (int i = 0; i < workerCount; ++i) {
        pool->workers.emplace_back([shared = pool.get()](const std::stop_token& stop) { shared->Work(stop); });
    }
}

Jobs::~Jobs() {
    CancelAll();
}

void Jobs::Submit(const Tracked& owner, CancellationToken token, std::function<void()> work,
                  std::function<void()> land) {
    pool->open.push_back(std::make_unique<Job>(owner, std::move(token), std::move(work), std::move(land)));
    const std::scoped_lock lock(pool->mutex);
    pool->queue.push_back(pool->open.back().get());
    pool->changed.notify_all();
}

void Jobs::LandFinished() {
    // A job that a continuation starts waits for the next frame, however quick it is.
    for (std::size_t i = 0, count = pool->open.size(); i < count; ++i) {
        if (pool->open[i]->state == Job::State::Pending) continue;
        // Moving the job out leaves a null slot, which is erased after the loop. Indexing is
        // needed because a continuation may submit a job and make the vector reallocate.
        const auto job = std::move(pool->open[i]);
        if (job->state == Job::State::Succeeded && job->owner && !job->token.IsCancelled() && job->land) job->land();
    }
    std::erase(pool->open, nullptr);
}

void Jobs::Drain() {
    const auto isFinished = [](const auto& job) { return job->state != Job::State::Pending; };
    std::unique_lock lock(pool->mutex);
    pool->changed.wait(lock, [&] { return std::ranges::all_of(pool->open, isFinished); });
}

void Jobs::CancelAll() {
    for (const auto& job : pool->open) job->token.Cancel();
    // Cancelled jobs are still in the queue as raw pointers, so the workers must take and drop
    // them before the list that owns them is cleared.
    Drain();
    pool->open.clear();
}

}  // namespace Quillmoor
