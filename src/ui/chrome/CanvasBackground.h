#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Quillmoor {

/// One landscape, which fades in over the one before it.
class BackgroundContent : public Component {
public:
    Ref<CanvasGroup> group;
    Ref<Image> imageBackground;

    void Init(Vec2 size, SpritePtr sprite);
    void Show();
    void HideAndDestroy();
};

/// The current theme's landscape, behind every screen.
class CanvasBackground : public Component {
public:
    static inline Ref<CanvasBackground> Instance;
    static const Prefab prefab;

    Prefab preBackground;
    Vec2 BackgroundSize;

    /// The smallest 9:16 area that covers the screen.
    static Vec2 CoveringSize();

    void RefreshBackground();
    void Display();
    void Disappear();

protected:
    void Awake() override;
    void Start() override;

private:
    void CrossFade();

    Ref<BackgroundContent> imageBackground;
};

}  // namespace Quillmoor
