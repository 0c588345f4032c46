/*
 * Fades in the loaded picture, scaled so that it just covers its clip, and on hiding fades out and
 * destroys its own node.
 */
#include "editor/picture/PreviewPicture.h"

#include "editor/EditorControllerBase.h"
#include "editor/files/UtilityTools.h"
#include "editor/picture/Picture.h"

namespace Quillmoor::LevelEditor {

void PreviewPicture::Show(const std::optional<Bitmap>& texture) {
    FadeTo(*group, 1, tweenTime);
    // The fade has begun already, so without a texture the plate appears alone.
    if (!texture) return;
    image->sprite = UtilityTools::ConvertToSprite(*texture);
    image->color = Color::White();
    image->SetNativeSize();
    image->node().SetScale(ScaleToCover(image->node().Size(), mask2D->node().Size()));
}

void PreviewPicture::Hide() {
    FadeTo(*group, 0, tweenTime).OnComplete(*this, [this] { node().Destroy(); });
}

}  // namespace Quillmoor::LevelEditor
