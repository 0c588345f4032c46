/*
 * Drives a gift box through tweens for pulsing, moving, scaling, opening and hiding, each with its
 * own event. Two nodes are scaled independently: the inner box by ScaleBoxTo, and the component's
 * own node by SetScale and DoScale. Calls are not queued, so a caller who wants one step after
 * another starts the next from the event of the last.
 */
#include "ui/widgets/GiftBox.h"

#include "util/ExtensionMethods.h"

namespace Quillmoor {
namespace {

constexpr float settleTime = 0.1f;

}  // namespace

GiftBox& GiftBox::SetScale(float scale) {
    node().SetScale(scale);
    return *this;
}

GiftBox& GiftBox::SetType(int style) {
    // A style outside the list throws here, before an image has changed.
    const Sprites& look = sprites.at(style);
    image1->sprite = look.sprites1;
    image2->sprite = look.sprites2;
    imageShadow->sprite = look.spritesShadow;
    imageTop->sprite = look.spritesTop;
    return *this;
}

GiftBox& GiftBox::SetParticle(bool show) {
    show ? particle->Play() : ExtensionMethods::StopAndClear(*particle);
    return *this;
}

GiftBox& GiftBox::SetContent(const Prefab& content) {
    contentObject = content.Instantiate(groupContent->node());
    return *this;
}

// ToIdle(1, 1.1, 0.5) brings the box to 1 in 0.1 s, then swings it between 1 and 1.1, half a
// second each way. The event marks the start of the pulse, since an endless tween has no
// completion to report.
GiftBox& GiftBox::ToIdle(float scale, float loopScale, float loopTime) {
    ScaleBoxTo(scale, settleTime).OnComplete(*this, [this, loopScale, loopTime] {
        ScaleTo(*gameObjectBox, loopScale, loopTime).SetEase(ease).SetLoops(Tween::forever, Loop::Yoyo);
        onIdleComplete.Raise();
    });
    return *this;
}

GiftBox& GiftBox::ToMove(Vec2 position, float moveTime) {
    // Returns the box to its normal size during the move, which also stops a pulse.
    ScaleBoxTo(1, moveTime);
    WorldMoveTo(node(), position, moveTime).SetEase(ease).OnComplete(*this, [this] { onMoveComplete.Raise(); });
    return *this;
}

GiftBox& GiftBox::DoScale(float scale, float scaleTime) {
    ScaleTo(node(), scale, scaleTime).SetEase(ease).OnComplete(*this, [this] { onScaleComplete.Raise(); });
    return *this;
}

GiftBox& GiftBox::ToShowGift(float height, float halfTime) {
    FadeTo(*imageShadow, 0, halfTime).SetEase(ease);
    RotateTo(imageTop->node(), 90, halfTime).SetEase(ease);
    FadeTo(*groupContent, 1, halfTime).SetEase(ease);
    // The tweens of the rise share halfTime, so the end of this one stands for them all. A
    // halfTime of 0.4 makes the whole opening last 0.8 s.
    MoveTo(groupContent->node(), {0, height}, halfTime).SetEase(ease).OnComplete(*this, [this, halfTime] {
        LowerContent(halfTime);
        onShowComplete.Raise();
    });
    return *this;
}

void GiftBox::LowerContent(float time) {
    Node& content = groupContent->node();
    // The content rose from between the box's layers; as the last sibling it comes down in front
    // of them.
    content.SetAsLastSibling();
    for (const auto& image : {image1, image2, imageTop}) FadeTo(*image, 0, time).SetEase(ease);
    ScaleTo(content, 1, time).SetEase(ease);
    MoveTo(content, {}, time).SetEase(ease);
}

GiftBox& GiftBox::ToHide(float scale, float hideTime) {
    // Touches pass through at once, not only after the fade.
    group->blocksRaycasts = false;
    ScaleBoxTo(scale, settleTime).OnComplete(*this, [this, hideTime] {
        FadeTo(*group, 0, hideTime).SetEase(ease);
        onHideComplete.Raise();
    });
    return *this;
}

GiftBox& GiftBox::Listen(Event<>& event, Action action) {
    // Listeners add up: a later one does not replace those before it.
    event.Subscribe(*this, std::move(action));
    return *this;
}

Tween GiftBox::ScaleBoxTo(float scale, float time) {
    // A pulse left running would fight over the scale. Killing a ToIdle that is still settling
    // also keeps its callback from starting the pulse.
    KillTweens(*gameObjectBox);
    return ScaleTo(*gameObjectBox, scale, time).SetEase(ease);
}

}  // namespace Quillmoor
