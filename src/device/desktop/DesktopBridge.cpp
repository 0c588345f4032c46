/*
 * Runs tasks on two threads, each serving its own `Lane`, and holds the registered classes and the
 * activity for look-up from any thread. `Post` queues a task and wakes the lanes; `Serve` takes it
 * off and runs it with the mutex released. One mutex guards the queues, the classes, `unfinished`
 * and `stopping`, and one condition variable serves both the lanes and `Drain`. Main-thread tasks
 * wait apart, in `mainTasks`, for `Poll`.
 */
#include "device/desktop/DesktopBridge.h"

#include <utility>

#include "base/Log.h"

namespace Quillmoor {
namespace {

/// Takes the task over, so that what it has captured is released before the task counts as finished.
void RunGuarded(DesktopBridge::Task task) {
    try {
        task();
    } catch (const std::exception& error) {
        Log::Error("A bridge task failed: {}", error.what());
    }
}

}  // namespace

DesktopBridge::DesktopBridge() {
    for (Lane* lane : {&ui, &callbacks}) lane->thread = std::thread([this, lane] { Serve(*lane); });
}

DesktopBridge::~DesktopBridge() {
    Stop();
}

JavaRef DesktopBridge::FindClass(std::string_view name) {
    if (debug) Log::Info("Bridge: class {}", name);
    const std::scoped_lock lock(mutex);
    const auto found = classes.find(name);
    if (found == classes.end()) throw JavaException(fmt::format("There is no class {}.", name));
    return found->second;
}

JavaRef DesktopBridge::CurrentActivity() {
    if (debug) Log::Info("Bridge: current activity");
    const std::scoped_lock lock(mutex);
    if (!currentActivity) throw JavaException("There is no activity.");
    return currentActivity;
}

void DesktopBridge::SetDebug(bool isOn) {
    debug = isOn;
}

void DesktopBridge::Register(std::string name, JavaRef javaClass) {
    const std::scoped_lock lock(mutex);
    // The swap leaves the old class in the parameter, which is released only after the lock, so
    // its destructor may call the bridge.
    classes[std::move(name)].swap(javaClass);
}

void DesktopBridge::SetActivity(JavaRef activity) {
    const std::scoped_lock lock(mutex);
    currentActivity.swap(activity);
}

void DesktopBridge::PostToMainThread(Task task) {
    const std::scoped_lock lock(mutex);
    mainTasks.push_back(std::move(task));
}

void DesktopBridge::Poll() {
    std::unique_lock lock(mutex);
    // Tasks run without the lock and may post again; what they post lands in the emptied list and
    // waits for the next `Poll`.
    std::vector<Task> due = std::exchange(mainTasks, {});
    lock.unlock();
    for (Task& task : due) RunGuarded(std::move(task));
}

void DesktopBridge::Drain() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return unfinished == 0; });
}

void DesktopBridge::Stop() {
    {
        const std::scoped_lock lock(mutex);
        if (std::exchange(stopping, true)) return;
    }
    changed.notify_all();
    // The UI thread goes last, because a callback that is still running may ask which thread that is.
    callbacks.thread.join();
    ui.thread.join();
}

void DesktopBridge::Post(Lane& lane, Task task) {
    const std::scoped_lock lock(mutex);
    if (stopping) return;
    lane.tasks.push_back(std::move(task));
    ++unfinished;
    changed.notify_all();
}

void DesktopBridge::Serve(Lane& lane) {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [&] { return stopping || !lane.tasks.empty(); });
        // Stopping alone does not end a lane: it first runs what is still queued.
        if (lane.tasks.empty()) return;
        Task task = std::move(lane.tasks.front());
        lane.tasks.pop_front();

        lock.unlock();
        RunGuarded(std::move(task));
        lock.lock();
        // Counting down after the run keeps `Drain` waiting when a task posts another: 1 goes to
        // 2, then back to 1, and only the second task brings 0.
        if (--unfinished == 0) changed.notify_all();
    }
}

}  // namespace Quillmoor
