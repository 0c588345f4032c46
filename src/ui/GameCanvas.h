#pragma once

#include "base/Event.h"
#include "engine/ui/Canvas.h"

namespace Quillmoor {

/// One screen of the overlay stack: it fades and pops, and tells its owner about each step.
/// Every transition cuts the previous one short, and one that is cut short never reports its completion.
class GameCanvas : public Component {
public:
    /// What pops; also where the owner builds its content.
    Ref<Node> rectContent;
    Ref<CanvasGroup> group;

    float duration = 0.25f;
    float popDuration = 0.4f;
    bool isPop = false;
    /// The share of a pop that is spent growing.
    float popFactor = 0.75f;

    /// Going back pops this overlay; otherwise it raises `OnEscape`.
    bool EnableQuit = false;
    bool EnableBlackBackground = false;
    bool EnableClickBlackEscape = false;
    float BlackBackgroundAlpha = 0;
    int BlackBackgroundOrder = 0;

    Event<> OnShow, OnShowComplete, OnHide, OnHideComplete;
    /// Another overlay has left, or has come on top.
    Event<> OnShowContent, OnShowContentComplete, OnHideContent, OnHideContentComplete;
    Event<> OnEscape;

    void Init();
    void Show();
    void Hide();
    void ShowContent();
    void HideContent();
    void Escape() { OnEscape.Raise(); }
    GameCanvas& SetSize(float width, float height);
    float PopTimeInMax() const { return popDuration * popFactor; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Fade(bool in, float time, Event<>& completed);
};

/// Turns a node into a hidden overlay screen with the child "Content". For templates.
GameCanvas& MakeOverlay(Node& node, int sortingOrder);

}  // namespace Quillmoor
