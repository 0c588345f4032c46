#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "device/JavaBridge.h"

namespace Quillmoor {

/// The Java side on the desktop: classes registered by name, and the two threads on which a phone would run them.
/// A class is usually a `JavaProxy`; its method `JavaBridge::constructor` makes the instances.
class DesktopBridge final : public JavaBridge {
public:
    using Task = std::function<void()>;

    DesktopBridge();
    ~DesktopBridge() override;

    JavaRef FindClass(std::string_view name) override;
    JavaRef CurrentActivity() override;
    void SetDebug(bool isOn) override;

    /// Replaces a class of the same name.
    void Register(std::string name, JavaRef javaClass);
    void SetActivity(JavaRef activity);

    // Tasks run in the order in which they were posted. One that throws is logged, and the thread carries on.

    void PostToUiThread(Task task) { Post(ui, std::move(task)); }
    /// The thread on which outside services call their listeners.
    void PostToCallbackThread(Task task) { Post(callbacks, std::move(task)); }
    /// For what has to be drawn: the task runs in the next `Poll`.
    void PostToMainThread(Task task);
    bool IsUiThread() const { return std::this_thread::get_id() == ui.thread.get_id(); }

    /// Runs what was posted to the main thread.
    void Poll();
    /// Waits until both threads are idle, however often they post to each other. Not for those threads to call.
    void Drain();
    /// Finishes the tasks posted so far and ends both threads. Later tasks are dropped.
    void Stop();

private:
    struct Lane {
        std::deque<Task> tasks;
        std::thread thread;
    };

    void Post(Lane& lane, Task task);
    void Serve(Lane& lane);

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, JavaRef, std::less<>> classes;
    JavaRef currentActivity;
    std::vector<Task> mainTasks;
    /// Tasks of either lane that are waiting or running.
    int unfinished = 0;
    bool stopping = false;
    std::atomic<bool> debug = false;
    Lane ui;
    Lane callbacks;
};

}  // namespace Quillmoor
