/*
 * Prepares a pooled letter tile, works out where its cell lies, takes it through the entrance and
 * chooses its look. Init wipes what the last use left behind; the setters then supply size, cell,
 * board dimensions and offsets, and CalculateTargetPosition must follow them, because they do not
 * update the target themselves. From Show until ShowComplete the entrance animation owns the tile,
 * and enableUpdate holds back its own motion. The faces depend on isHint and isGuide, so marks
 * should be changed through the methods here.
 */
#include "play/board/ImageQuad.h"

#include "base/Unicode.h"
#include "play/ControlGame.h"
#include "play/board/CanvasQuad.h"
#include "play/bonus/TextBonus.h"
#include "play/entrance/LetterAnimation.h"
#include "play/panel/Script.h"
#include "services/ControlTheme.h"

namespace Quillmoor {
namespace {

constexpr float disableTime = 0.2f;
constexpr float dimTime = 0.25f;
constexpr Color dimColor{0.3f, 0.3f, 0.3f, 1};
/// From the tile's top right corner, at the design size.
constexpr Vec2 badgePosition{-25, -25};

}  // namespace

// Taken from the template once, so that Init can undo whatever a flight or a turn does to them.
void ImageQuad::Awake() {
    pivotSave = node().pivot;
    eulerAnglesSave = node().rotation;
}

void ImageQuad::Init() {
    // Timers and tweens go first. A pending DestroyQuad would otherwise park the reused tile, and
    // a running tween would overwrite the colours set below.
    CancelInvoke();
    KillTweens(*image);
    KillTweens(image->node());
    KillTweens(*text);
    SetModeZero();
    rotateMove = RotateMode::None;
    scaleMode = ScaleMode::Pulse;
    velocity = velocity2 = {};
    isCanOp = true;
    isGuide = enableUpdate = false;
    image->color = text->color = Color::White();
    text->outline = {};
    group->alpha = 0;
    node().pivot = pivotSave;
    node().rotation = eulerAnglesSave;
    SetScale(1);
    SetGoldQuad(false);
    SetNormal();
    TextInit();
}

void ImageQuad::Recycle() {
    letterAnimation->Stop();
    moveMode = MoveMode::Parked;
}

void ImageQuad::Hide() {
    // The tile is parked after a delay. Init cancels this if the tile is reused before then.
    Invoke("DestroyQuad", disableTime, [this] { DestroyQuad(); });
}

void ImageQuad::SetSize(float w, float h) {
    node().SetSize({w, h});
    // The width alone sets the scale. At a width of 65 the factor is 0.5, and the coin badge moves
    // to -12.5, -12.5 from its corner.
    const float factor = w / designSize;
    text->node().scale = image->node().scale = imageGold->scale = textScale = {factor, factor};
    imageGold->anchoredPosition = badgePosition * factor;
}

void ImageQuad::SetText(char16_t letter) {
    text->text = ToUtf8(letter);
}

void ImageQuad::TextInit() {
    text->format.fontSize = HasSquareLetters() ? 85 : 95;
    text->format.alignByGeometry = IsThai();
}

void ImageQuad::SetScale(float uniform) {
    // Both are set together, so that no change of scale is left pending.
    node().scale = targetScale = {uniform, uniform};
}

void ImageQuad::CalculateTargetPosition() {
    // Counted in half tiles from the board's centre, so that even and odd sizes both stay whole.
    // With 5 columns, j = 0 gives -4, and at a tile width of 100 that is -200. With 4 rows, i = 0
    // gives 3, which is 150 upwards at the same height.
    const Vec2 fromCenter{static_cast<float>(2 * dataPosition.j - (width - 1)),
                          static_cast<float>(height - 1 - 2 * dataPosition.i)};
    targetPosition = Vec2{horizontalOffset, offset} + node().Size() * fromCenter / 2;
}

// Lowers the board's centre for this tile. The target moves, not the node.
void ImageQuad::ResetBottomButton(float drop) {
    offset -= drop;
    CalculateTargetPosition();
}

void ImageQuad::SetGoldQuad(bool isGold) {
    isGoldQuad = isGold;
    if (!isGold) goldCoin.Land();
    isGold ? EnableImageGold() : DisableImageGold();
}

void ImageQuad::Show(std::shared_ptr<const LetterAnimationInfo> info) {
    // Otherwise the tile's own motion would compete with the entrance for its position.
    enableUpdate = false;
    letterAnimation->SetDataPoint(dataPosition)
        .SetAnimationInfo(std::move(info))
        .SetOnComplete([this] { LetterAnimationComplete(); })
        .SetPositionMode(PositionMode::AnchoredPosition3D)
        .SetDelayTime(0)
        .SetTargetPosition(targetPosition)
        .Play();
}

void ImageQuad::SkipShow() {
    letterAnimation->Skip();
}

void ImageQuad::LetterAnimationComplete() {
    CanvasQuad::Instance->NotifyComplete(*this);
}

void ImageQuad::ShowComplete() {
    // The last tile reports a frame before its tweens end, and a full turn leaves it at -360.
    letterAnimation->Stop();
    node().rotation = eulerAnglesSave;
    group->alpha = 1;
    enableUpdate = true;
    // A re-lay that landed during the entrance has waited until now.
    if (moveMode == MoveMode::Arc) ResetMove();
}

void ImageQuad::ShowFace(int face) {
    image->sprite = sprites[face].sprite;
    text->stateTint = sprites[face].ink;
}

void ImageQuad::SetSelected() {
    if (!isGuide) ShowFace(selectedFace);
}

void ImageQuad::SetHint() {
    isHint = true;
    ShowFace(hintFace);
}

// Forgets the hint as well, whereas ClearSelected goes back to the hint's face.
void ImageQuad::SetNormal() {
    isHint = false;
    ShowFace(normalFace);
}

void ImageQuad::RefreshSprite() {
    for (Face& face : sprites) {
        // Looked up by the name of the sprite in use. If the theme has none, the old one stays.
        if (SpritePtr themed = ControlTheme::Instance->GetSprite(face.sprite->name)) face.sprite = std::move(themed);
    }
    // Shows the new sprite at once. A selected tile loses its selected face here until SetSelected
    // is called again.
    ClearSelected();
}

void ImageQuad::SetIsGuide(bool dimmed) {
    isGuide = dimmed;
    // A flying tile is fading by itself.
    if (!isCanOp) return;
    for (Graphic* part : std::array<Graphic*, 2>{image.get(), text.get()}) {
        // An earlier fade may still be running, and two would pull the same colour in different
        // directions.
        KillTweens(*part);
        ColorTo(*part, dimmed ? dimColor : Color::White(), dimTime);
    }
}

void ImageQuad::MoveTextBonus(int index, Vec2 position) {
    // The copy flies on a layer of its own, and the tile stays where it is.
    auto& copy = preTextBonus.Instantiate<TextBonus>(*ControlGame::Instance->canvasAnimation1);
    copy.node().SetWorldPosition(text->node().WorldPosition());
    copy.SetText(text->text);
    copy.SetCount(index);
    copy.SetScale(textScale.x);
    copy.SetTargetPosition(position);
    copy.Move();
}

}  // namespace Quillmoor
