#pragma once

#include "engine/ui/Text.h"

namespace Quillmoor {

/// One letter on the label of a picture word.
class PictureTextLetter : public Component {
public:
    Ref<Text> text;

    /// Stands for letter `index` of a cluster: a letter with its marks, which can only be shaped together.
    /// It takes the cluster's width, and starts out hidden.
    void Init(std::u16string_view cluster, std::size_t index);
    /// These two answer its world position.
    Vec2 Hint(float fadeTime);
    Vec2 ShowLetter();
    void HideLetter();
    void DestroySelf() { node().Destroy(); }
    /// The lowest and the highest point of its ink.
    std::pair<float, float> GetVertsHeight() const;

private:
    void StopTweens();
};

}  // namespace Quillmoor
