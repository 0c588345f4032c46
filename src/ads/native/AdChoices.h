#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quillmoor {

class CanvasGroup;
class Image;
class Text;

/// The badge on a native advert that leads to why it is shown. It wakes invisible.
class AdChoices : public Component {
public:
    Ref<Image> image;
    Ref<Text> text;
    Ref<CanvasGroup> canvasGroup;
    std::string imageUrl;
    std::string linkURL;

    /// A failed download leaves the badge without an image.
    Routine LoadAdChoicesImage();
    void AdChoicesTapped();

protected:
    void Awake() override;
};

}  // namespace Quillmoor
