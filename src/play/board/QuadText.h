#pragma once

#include <string>

#include "engine/ui/Text.h"

namespace Quillmoor {

/// The letter of a flying tile as it turns into a letter of the verse.
class QuadText : public Component {
public:
    Ref<Text> text;
    /// Of a found letter in the verse.
    Color colorComplete;

    /// Set in the verse's size, and scaled up to look like the tile's letter.
    void Init(int fontSize, float quadFontSizeWithScale, const std::string& letter);
    /// Takes the verse's colour and case in half of `time`, and its size in all of it. Then it is gone.
    void Change(float time, bool isLower);
    void DestroySelf() { node().Destroy(); }
};

}  // namespace Quillmoor
