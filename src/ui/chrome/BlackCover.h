#pragma once

#include "base/Event.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"

namespace Quillmoor {

/// Covers the screen and switches all input off while an advert is being opened.
class BlackCover : public Component {
public:
    static const Prefab prefab;

    Ref<CanvasGroup> group;
    Ref<Node> content;
    Event<> OnShowComplete;
    Event<> OnHideComplete;

    void Show();
    /// Fades out, then destroys itself.
    void Hide();
    /// Without the fade and without the event.
    void HideImmediate();
    void DestroySelf() { node().Destroy(); }
    void SetContent(Node& shown) { shown.SetParent(*content); }
};

}  // namespace Quillmoor
