#pragma once

#include <string>

#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Quillmoor {

/// The line that stands in for a phone's toast: it fades in over the game and removes itself.
class Toast : public Component {
public:
    static const Prefab prefab;

    Ref<CanvasGroup> group;
    Ref<Text> text;

    /// In place of any that is still up.
    static void Show(const std::string& message);

private:
    static inline Ref<Toast> shown;

    Routine FadeInAndOut();
};

}  // namespace Quillmoor
