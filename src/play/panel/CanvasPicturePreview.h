#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Quillmoor {

class GameCanvas;
class PicturePreviewContent;

/// The overlay that shows the level's picture enlarged.
class CanvasPicturePreview : public Component {
public:
    static inline Ref<CanvasPicturePreview> Instance;
    static const Prefab prefab;

    /// The content's template, in "Prefabs/CanvasContent".
    std::string prePicturePreviewContentName;
    Ref<GameCanvas> gameCanvas;

    /// The picture comes from this world position and scale, and goes back there.
    void ShowPreview(const SpritePtr& sprite, Vec2 position, float scale);
    void OnEscape();
    void OnHideComplete();

protected:
    void Awake() override { Instance = this; }

private:
    Ref<PicturePreviewContent> picturePreviewContent;
};

}  // namespace Quillmoor
