#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Quillmoor::LevelEditor {

/// The picture as it was loaded, without pins or framing.
class PreviewPicture : public Component {
public:
    Ref<CanvasGroup> group;
    Ref<Mask> mask2D;
    Ref<Image> image;

    void Show(const std::optional<Bitmap>& texture);
    /// Fades out and removes itself.
    void Hide();
};

}  // namespace Quillmoor::LevelEditor
