#pragma once

#include "base/Event.h"
#include "config/Sprites.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Quillmoor {

/// A gift that pulses, moves, and opens to let its content rise. The calls chain.
class GiftBox : public Component {
public:
    using Action = std::function<void()>;

    static const Prefab prefab;

    /// The body, the lid and the shadow together.
    Ref<Node> gameObjectBox;
    Ref<Image> image1, image2, imageShadow, imageTop;
    Ref<CanvasGroup> group;
    /// Holds what the box reveals.
    Ref<CanvasGroup> groupContent;
    Ref<ParticleSystem> particle;
    /// The styles: blue, red and purple. The level-complete screen shows the red one.
    std::vector<Sprites> sprites;
    Ease ease = Ease::InOutSine;

    GiftBox& SetScale(float scale);
    GiftBox& SetType(int style);
    GiftBox& SetParticle(bool show);
    GiftBox& SetContent(const Prefab& content);
    /// What `SetContent` made, if anything.
    Node* Content() const { return contentObject.get(); }

    /// Pulses between the two scales, `loopTime` each way.
    GiftBox& ToIdle(float scale, float loopScale, float loopTime);
    /// To a world position.
    GiftBox& ToMove(Vec2 position, float moveTime);
    GiftBox& DoScale(float scale, float scaleTime);
    /// The content rises by `height` and comes down again in the box's place. Reports at the top of the rise.
    GiftBox& ToShowGift(float height, float halfTime);
    /// Reports when the fade begins.
    GiftBox& ToHide(float scale, float hideTime);

    /// These listeners live as long as the box, so they may only capture what outlives it.
    GiftBox& OnIdleComplete(Action action) { return Listen(onIdleComplete, std::move(action)); }
    GiftBox& OnMoveComplete(Action action) { return Listen(onMoveComplete, std::move(action)); }
    GiftBox& OnScaleComplete(Action action) { return Listen(onScaleComplete, std::move(action)); }
    GiftBox& OnShowComplete(Action action) { return Listen(onShowComplete, std::move(action)); }
    GiftBox& OnHideComplete(Action action) { return Listen(onHideComplete, std::move(action)); }

private:
    GiftBox& Listen(Event<>& event, Action action);
    /// Ends the pulse.
    Tween ScaleBoxTo(float scale, float time);
    void LowerContent(float time);

    Ref<Node> contentObject;
    Event<> onIdleComplete, onMoveComplete, onScaleComplete, onShowComplete, onHideComplete;
};

}  // namespace Quillmoor
