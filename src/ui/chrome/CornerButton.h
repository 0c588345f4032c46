#pragma once

#include "engine/ui/Button.h"

namespace Quillmoor {

/// What the back button and the coin counter share: a layer with one button that fades in and out.
class CornerButton : public Component {
public:
    Ref<Button> button;

    void Display();
    void Disappear();
};

}  // namespace Quillmoor
