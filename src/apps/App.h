#pragma once

#include <string>

namespace Quillmoor {

/// One launch of a program, with its engine inside. A window drives it in real time, a script on a virtual clock.
class App {
public:
    virtual ~App() = default;

    virtual void Step(double seconds) = 0;
    /// Waits until the other threads have nothing left to do.
    virtual void Drain() = 0;
    virtual bool IsWaitingForServer() const { return false; }
};

/// Shows a launch in a window of its own until it quits. Answers the program's exit status.
int RunInWindow(App& app, const std::string& title);

}  // namespace Quillmoor
