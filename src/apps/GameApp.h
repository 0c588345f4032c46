#pragma once

#include <optional>

#include "apps/App.h"
#include "apps/GameOptions.h"
#include "device/desktop/DesktopDevice.h"
#include "engine/Engine.h"

namespace Quillmoor {

/// One launch of the game: the desktop standing in for a phone, the engine, and the loading scene.
class GameApp final : public App {
public:
    /// `prepareDevice` may set the stand-ins up before the game first sees them.
    explicit GameApp(const GameOptions& options, const std::function<void(DesktopDevice&)>& prepareDevice = {});
    ~GameApp() override;

    DesktopDevice& device() { return desktop; }

    void Step(double seconds) override;
    void Drain() override;
    bool IsWaitingForServer() const override { return desktop.HasOpenRequests(); }

private:
    DesktopDevice desktop;
    std::optional<Engine> engine;
};

}  // namespace Quillmoor
