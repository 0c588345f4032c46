#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Quillmoor {

class BlackBackground;
class GameCanvas;

/// The stack of overlays above the base screen, and the one dimming layer that they share.
class ControlCanvas : public Component {
public:
    static inline Ref<ControlCanvas> Instance;

    Prefab preBlackBackground;

    void ShowCanvas(GameCanvas& gameCanvas);
    /// Pops the top overlay. Answers the new top, or the popped overlay when none is left.
    GameCanvas* HideCanvas();
    /// Nothing on an empty stack.
    GameCanvas* PeekCanvas() const;
    /// Pops the top overlay if it allows that, and otherwise leaves going back to it.
    void CanvasBack();

    void ShowBlackBackground(const GameCanvas& gameCanvas);
    void HideBlackBackground();
    /// Acts as a tap on the dimming layer would.
    void ClickBlackBackground();

    void RegisterGameCanvas(GameCanvas& gameCanvas);
    void CancelRegisterGameCanvas(GameCanvas& gameCanvas);

protected:
    void Awake() override { Instance = this; }

private:
    void DimFor(const GameCanvas& gameCanvas);

    std::vector<Ref<GameCanvas>> allGameCanvas;
    std::vector<Ref<GameCanvas>> stackCanvas;
    Ref<BlackBackground> blackBackground;
};

}  // namespace Quillmoor
