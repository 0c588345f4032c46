#pragma once

#include <memory>
#include <string>

#include "base/Geometry.h"
#include "engine/Ambient.h"
#include "engine/render/Bitmap.h"

namespace Quillmoor {

class Display;
class Node;
struct DrawList;

/// Owns the engine's services and runs a frame. It has no loop and no clock: a window or a script drives it.
class Engine : public Ambient<Engine> {
public:
    /// The app is paused while any of these holds.
    enum class PauseReason { InBackground, Covered };

    int targetFrameRate = 60;

    /// `screenSize` is the device's, in pixels. Without a folder, the resources are those beside the program.
    explicit Engine(Vec2 screenSize = {1080, 1920}, const std::string& resourceFolder = "");
    /// Tells the components that the app quits, then destroys them.
    ~Engine();

    /// One frame, without the drawing. While paused, only the device's own layer lives.
    void Step(double seconds);
    /// Batches what is on the screen now, for a picture `height` pixels high.
    const DrawList& Paint(float height);
    /// Draws an area of the world into a bitmap: everything, or `only` that subtree. Nothing when there is no way to
    /// draw.
    std::optional<Bitmap> Capture(const Rect& area, int width, int height, Node* only = nullptr);
    /// Without one, the first capture opens a hidden display.
    void SetDisplay(std::shared_ptr<Display> display);

    void SetPaused(PauseReason reason, bool paused);
    bool IsPaused() const { return inBackground || covered; }
    bool IsInBackground() const { return inBackground; }

    /// Asks whoever drives the engine to stop after this frame.
    void Quit(int status = 0) { exitStatus = status; }
    bool IsQuitting() const { return exitStatus.has_value(); }
    int ExitStatus() const { return exitStatus.value_or(0); }

private:
    struct Services;

    std::unique_ptr<Services> services;
    bool inBackground = false;
    bool covered = false;
    std::optional<int> exitStatus;
};

}  // namespace Quillmoor
