#pragma once

#include "base/Event.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Component.h"

namespace Quillmoor {

/// Shows and hides its node with a fade, and a pop if asked. The last call wins, and one that is cut short raises
/// nothing.
class GroupItem : public Component {
public:
    static constexpr float duration = 0.25f;
    static constexpr float durationPop = 0.4f;
    static constexpr float popFactor = 0.75f;

    /// Catches touches from the start of a show to the end of a hide.
    bool blocksRaycasts = false;
    /// Takes input once it has faded in.
    bool interactable = false;
    bool isPop = false;
    bool isDefaultHide = false;
    /// `Init` drops their listeners, so subscribe after it.
    Event<> onShowComplete;
    Event<> onHideComplete;

    void Init();
    void Show();
    void Hide();
    /// When a pop is at its largest.
    static float PopTimeInMax() { return durationPop * popFactor; }
    CanvasGroup& GetCanvasGroup() const;

private:
    CanvasGroup& BeginTransition();
};

}  // namespace Quillmoor
