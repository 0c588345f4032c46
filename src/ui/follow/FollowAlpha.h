#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

/// Components that move an alpha toward a target a little in every frame. Screens only set the targets.
namespace Quillmoor {

/// Fades a whole screen's canvas group. It starts out hidden.
class CanvasAlpha : public Component {
public:
    float smoothTime = 0.1f;

    void Display() { FadeToward(1); }
    void Disappear() { FadeToward(0); }

protected:
    void Awake() override { Disappear(); }

private:
    void Update() override;
    void FadeToward(float alpha);

    float target = 0;
    float velocity = 0;
    /// A move is pending.
    bool flag = false;
};

/// Turns a node into a hidden full-screen layer that fades with a `CanvasAlpha`. For templates.
CanvasAlpha& MakeFadingLayer(Node& node, int sortingOrder);

/// Fades a canvas group, and tells when it is fully shown or hidden.
class UIAlphaNew : public Component {
public:
    float fadeTime = 0.1f;
    Event<> onShowComplete;
    Event<> onHideComplete;

    void Show() { SetTargetAlpha(1, true, true); }
    void Hide() { SetTargetAlpha(0, false, false); }
    void SetTargetAlpha(float alpha, bool raycast, bool interact);
    /// At once, and without an event.
    void SetAlpha(float alpha, bool raycast, bool interact);

private:
    void Update() override;

    float target = 0;
    float velocity = 0;
    bool isStart = false;
};

/// Fades its node's text or image, which is transparent until it is displayed.
class GraphicAlpha : public Component {
public:
    float smoothTime = 0.1f;

    void SetTargetAlpha(float alpha) { target = alpha; }

private:
    void Update() override;

    float target = 0;
    float velocity = 0;
};

class TextAlpha : public GraphicAlpha {
public:
    void Display() { SetTargetAlpha(1); }
    void Disappear() { SetTargetAlpha(0); }
};

/// Fades an image, and switches the button on the same node with it.
class UIAlpha : public GraphicAlpha {
public:
    void Display() { Switch(true); }
    void Disappear() { Switch(false); }
    void DisplayWithoutInteractable() { SetTargetAlpha(1); }
    void DisappearWithoutInteractable() { SetTargetAlpha(0); }

private:
    void Switch(bool shown);
};

}  // namespace Quillmoor
