#pragma once

#include "engine/render/DrawList.h"

namespace Quillmoor {

/// What turns a draw list into pixels.
class Display {
public:
    virtual ~Display() = default;

    /// Draws into an off-screen target and reads it back.
    virtual std::optional<Bitmap> Capture(const DrawList& list, int width, int height) = 0;

    /// One that needs no screen; nothing, with one log line, when there is no way to draw.
    static std::shared_ptr<Display> OpenHidden();
};

}  // namespace Quillmoor
