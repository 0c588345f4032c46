#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Quillmoor {

/// The dimming layer behind an overlay. It destroys itself once it has faded out.
class BlackBackground : public Component {
public:
    static const Prefab prefab;

    Ref<Canvas> canvas;
    Ref<CanvasGroup> group;
    Ref<Image> imageBlack;

    void Init() { group->alpha = 0; }
    BlackBackground& SetSize(float width, float height);
    BlackBackground& SetDuration(float seconds);
    BlackBackground& SetAlpha(float alpha);
    BlackBackground& SetSortingOrder(int order);
    /// Empty for no action.
    BlackBackground& SetOnClick(std::function<void()> action);

    void Show();
    void Hide();
    void OnClickBackground();

private:
    void Fade(float alpha, std::function<void()> then);

    float duration = 0.25f;
    std::function<void()> onClick;
};

}  // namespace Quillmoor
