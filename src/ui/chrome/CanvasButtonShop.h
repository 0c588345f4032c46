#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"
#include "ui/chrome/CornerButton.h"

namespace Quillmoor {

/// The coin counter in the top right corner, which is also the way into the shop.
class CanvasButtonShop : public CornerButton {
public:
    static inline Ref<CanvasButtonShop> Instance;
    static const Prefab prefab;

    Ref<Text> textGold;
    /// Where flying coins land.
    Ref<Node> rectImageGold;

    /// Slides in from the edge.
    void Init();
    void SetGold(int amount) { textGold->text = std::to_string(amount); }
    void SetInteractable(bool flag);
    void SetGroupInteractable(bool flag);
    void OnClickButtonShop();

protected:
    void Awake() override { Instance = this; }
};

}  // namespace Quillmoor
