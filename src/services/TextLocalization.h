#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Quillmoor {

class Text;

/// Makes its node's text show a localization key, in whichever language is current.
class TextLocalization : public Component {
public:
    std::string key;
    std::vector<std::string> insertStrings;

    void SetKey(std::string_view newKey);
    /// What stands for "{0}", "{1}", … in the text.
    void SetInsertStrings(std::vector<std::string> strings);
    void RefreshText();
    Text& GameText();

private:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Quillmoor
