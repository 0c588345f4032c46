/*
 * Replaces widget sprites by name whenever the theme is refreshed. Start registers with
 * ControlTheme and does a first refresh, and OnDestroy cancels the registration.
 */
#include "services/ImageTheme.h"

#include "services/ControlTheme.h"

namespace Quillmoor {
namespace {

// The key changes only while a sprite is present, so a failed lookup leaves an empty sprite but
// keeps the name for the next theme.
void Reskin(SpritePtr& sprite, std::string& key) {
    if (sprite) key = sprite->name;
    sprite = ControlTheme::Instance->GetSprite(key);
}

}  // namespace

void ImageTheme::RefreshThemeUI() {
    if (!ControlTheme::Instance) return;
    if (image) Reskin(image->sprite, imageKey);
    if (imageBackground) imageBackground->sprite = ControlTheme::Instance->GetBackground();
    if (button) {
        if (button->targetImage) Reskin(button->targetImage->sprite, targetImageKey);
        Reskin(button->pressedSprite, pressedSpriteKey);
    }
    imageQuad.Raise();
}

void ImageTheme::SetImageSprite(const SpritePtr& sprite) {
    if (!image || image->sprite == sprite) return;
    image->sprite = sprite;
    // Otherwise an empty new sprite would bring the old name's sprite back.
    imageKey.clear();
    RefreshThemeUI();
}

void ImageTheme::Start() {
    if (ControlTheme::Instance) ControlTheme::Instance->RegisterImageTheme(*this);
    RefreshThemeUI();
}

void ImageTheme::OnDestroy() {
    if (ControlTheme::Instance) ControlTheme::Instance->CancelRegisterImageTheme(*this);
}

}  // namespace Quillmoor
