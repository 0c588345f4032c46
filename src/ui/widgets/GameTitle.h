#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Caption.h"

namespace Quillmoor {

/// The name of a screen, on a plate that fits between the back button and the coins.
class GameTitle : public Component {
public:
    static const Prefab prefab;

    Ref<Text> textTitle;

    GameTitle& SetTitleKey(std::string_view key) {
        ShowKey(*textTitle, key);
        return *this;
    }

    GameTitle& SetTitle(std::string_view text) {
        ShowLiteral(*textTitle, text);
        return *this;
    }
};

}  // namespace Quillmoor
