/*
 * Shows the current language's image of a given name on its node, and stays registered from Start
 * to OnDestroy so that a language change redraws it.
 */
#include "services/ImageLocalization.h"

#include "engine/ui/Image.h"
#include "services/ControlLocalization.h"

namespace Quillmoor {

void ImageLocalization::SetSpriteName(std::string_view sName) {
    spriteName = sName;
    RefreshImage();
}

void ImageLocalization::RefreshImage() {
    // Without an instance the image keeps the sprite it has.
    if (ControlLocalization::Instance) GameImage().sprite = ControlLocalization::Instance->GetSprite(spriteName);
}

Image& ImageLocalization::GameImage() {
    return node().GetOrAdd<Image>();
}

void ImageLocalization::Start() {
    if (ControlLocalization::Instance) ControlLocalization::Instance->RegisterImage(*this);
    RefreshImage();
}

void ImageLocalization::OnDestroy() {
    if (ControlLocalization::Instance) ControlLocalization::Instance->CancelRegisterImage(*this);
}

}  // namespace Quillmoor
