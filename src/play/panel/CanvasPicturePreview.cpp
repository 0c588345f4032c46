/*
 * Opens the enlarged picture on its own canvas and passes closing requests to the content that
 * draws it. The content is loaded when there is none and otherwise reused with a new picture.
 */
#include "play/panel/CanvasPicturePreview.h"

#include "play/panel/PicturePreviewContent.h"
#include "save/FileManager.h"
#include "shell/ControlCanvas.h"
#include "ui/GameCanvas.h"

namespace Quillmoor {

void CanvasPicturePreview::ShowPreview(const SpritePtr& sprite, Vec2 position, float scale) {
    ControlCanvas::Instance->ShowCanvas(*gameCanvas);
    if (!picturePreviewContent) {
        picturePreviewContent = Prefab::Load(fmt::format("{}/{}", FileManager::Resource::canvasContentPrefabs,
                                                         prePicturePreviewContentName))
                                    .Instantiate<PicturePreviewContent>(*gameCanvas->rectContent);
    }
    // Also for a content that is still fading out, which could otherwise never be closed again.
    picturePreviewContent->Init(sprite, position, scale);
}

// Escape takes the same path as a tap, so the content closes in its usual way; OnHideComplete then
// removes it.
void CanvasPicturePreview::OnEscape() {
    if (picturePreviewContent) picturePreviewContent->OnClick();
}

void CanvasPicturePreview::OnHideComplete() {
    if (picturePreviewContent) picturePreviewContent->DestroySelf();
}

}  // namespace Quillmoor
