#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"

namespace Quillmoor {

class Animator;
class Trail;

/// The row of tiles that congratulates the player. They fly in from the praise, one after another, trailing colour.
class CongratsQuads : public Component {
public:
    static const Prefab prefab;

    Ref<CanvasGroup> group;
    /// A wider row is scaled down.
    float maxWidth = 0;
    float quadWidth = 0;
    /// A tile has an animator with the flag "Jump", and a text and a trail below it.
    Prefab pre;
    Prefab preShadow;
    /// The bar under the whole row.
    Ref<Node> transImageShadow;

    void Init(std::string_view word);
    void Show();
    /// Fades, and removes itself.
    void Hide();
    /// Bounces the tiles in turn.
    Routine PlayAnimation();

    static Vec2 CalculateLocalPosition(int length, int i, float width);

private:
    void SetWord(std::u16string_view word);
    Node& CreateQuad(char16_t letter);
    Routine PlayMove(Ref<Node> rectQuad, Vec2 target, float duration);
    static void UpdateTrailColor(Trail& trail);

    std::vector<Ref<Animator>> animators;
};

}  // namespace Quillmoor
