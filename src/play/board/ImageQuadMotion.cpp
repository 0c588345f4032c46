/*
 * Moves a letter tile frame by frame. Update runs three steppers, for position, rotation and
 * scale, each with its own mode, so a tile can glide, shake and swell at once. The methods that
 * start a motion set a mode with its goal, counter or start time, and the steppers carry it on: a
 * vibration and an arc end in Glide at targetPosition, a shake ends upright. Arc and flight share
 * path and startTime, so starting one overwrites the other. HideImageAndMove begins the last
 * journey, after which StepFlight turns updating off.
 */
#include "engine/motion/Tween.h"
#include "engine/scene/GameTime.h"
#include "play/ControlGame.h"
#include "play/board/CanvasQuad.h"
#include "play/board/ImageQuad.h"
#include "play/board/QuadText.h"
#include "play/panel/CanvasGameText.h"
#include "ui/effects/CoinSpawner.h"
#include "util/MathUtility.h"

namespace Quillmoor {
namespace {

constexpr float smoothTime = 0.1f;
constexpr float pulseScale = 1.2f;
constexpr float arcTime = 0.33f;
constexpr float tileFadeTime = 0.25f;
/// The share of a flight after which the letter fades.
constexpr float flightFadeStart = 0.8f;
constexpr Vec2 parkingPlace{2000, 2000};

/// Of a vibration, in units per second.
constexpr float speedV = 1000;
/// As a share of the tile's width.
constexpr float vibrationReach = 0.1f;
constexpr int vibrationHalfSwings = 4;

/// Degrees per frame, and degrees to each side.
constexpr float shakeStep = 5;
constexpr float shakeReach = 10;
constexpr int shakeHalfSwings = 6;

/// Answers whether the value has arrived.
bool MoveTowards(float& value, float goal, float step) {
    // Landing on the goal itself, not just near it, lets StepRotation compare angles for equality.
    // With step 5, 7 goes straight to 10.
    const bool arrives = std::abs(goal - value) <= step;
    value = arrives ? goal : value + std::copysign(step, goal - value);
    return arrives;
}

/// Swings go to the positive side first.
float SideOf(int halfSwing) {
    return halfSwing % 2 == 0 ? 1 : -1;
}

}  // namespace

void ImageQuad::Update() {
    if (!enableUpdate) return;
    StepPosition();
    StepRotation();
    StepScale();
}

void ImageQuad::StepPosition() {
    Vec2& position = node().anchoredPosition;
    switch (moveMode) {
        case MoveMode::Glide:
            // Coming to a true rest lets the renderer skip frames in which nothing changes.
            position = Distance(position, targetPosition) < 0.01f
                           ? targetPosition
                           : SmoothDamp(position, targetPosition, velocity, smoothTime);
            break;
        case MoveMode::Vibrate:
        case MoveMode::VibrateBack: StepVibration(); break;
        case MoveMode::Flight: StepFlight(); break;
        case MoveMode::Arc: StepArc(); break;
        case MoveMode::Parked: position = parkingPlace; break;
    }
}

void ImageQuad::SetMoveMode(MoveMode mode) {
    // A call for Glide does not cut an arc short; StepArc sets Glide itself when the arc is over.
    if (mode != MoveMode::Glide || moveMode != MoveMode::Arc) moveMode = mode;
}

void ImageQuad::HorizontalVibration() {
    Invoke("SetModeHorizontal", smoothTime, [this] { SetModeHorizontal(); });
}

void ImageQuad::VerticalVibration() {
    Invoke("SetModeVertical", smoothTime, [this] { SetModeVertical(); });
}

void ImageQuad::Vibrate(int axis) {
    // HideImageAndMove clears isCanOp, so a tile in flight is refused here; a new moveMode would
    // abandon the flight midway.
    if (isGuide || !isCanOp) return;
    vibrationAxis = axis;
    vibrationCount = 0;
    moveMode = MoveMode::Vibrate;
}

void ImageQuad::StepVibration() {
    const bool returning = moveMode == MoveMode::VibrateBack;
    Vec2 goal = targetPosition;
    // With a width of 200 the four half swings end at +20, -20, +20 and -20 from targetPosition,
    // and VibrateBack then leads to targetPosition itself.
    if (!returning) goal[vibrationAxis] += SideOf(vibrationCount) * vibrationReach * node().Size().x;

    Vec2& position = node().anchoredPosition;
    if (!MoveTowards(position[vibrationAxis], goal[vibrationAxis], speedV * GameTime::Delta())) return;
    position = goal;
    if (returning) {
        moveMode = MoveMode::Glide;
    } else if (++vibrationCount == vibrationHalfSwings) {
        moveMode = MoveMode::VibrateBack;
    }
}

void ImageQuad::ResetMove() {
    const Vec2 from = node().anchoredPosition;
    path = {from, MathUtility::GetBezierPoint(from, targetPosition, 1), targetPosition};
    startTime = GameTime::Now();
    moveMode = MoveMode::Arc;
}

void ImageQuad::StepArc() {
    const auto elapsed = static_cast<float>(GameTime::Now() - startTime);
    if (elapsed >= arcTime) moveMode = MoveMode::Glide;
    // At 3 * elapsed the curve is 0.99 through when arcTime runs out, and the last step sets the
    // end point exactly.
    node().anchoredPosition =
        elapsed < arcTime ? MathUtility::BezierCurve2(path[0], path[1], path[2], 3 * elapsed) : path[2];
}

void ImageQuad::HideImageAndMove(Vec2 position, float moveSize, bool isHide) {
    node().SetParent(*ControlGame::Instance->canvasAnimation2);
    const Vec2 from = node().WorldPosition();
    // The middle point makes the tile leave sideways and arrive vertically: from (100, 800) to
    // (300, 200) it is (300, 800).
    path = {from, Vec2{position.x, from.y}, position};
    startTime = GameTime::Now();
    moveMode = MoveMode::Flight;
    isCanOp = false;

    KillTweens(*image);
    KillTweens(*text);
    FadeTo(*image, 0, tileFadeTime);
    ScaleTo(image->node(), 0, tileFadeTime);
    text->outline = textShadow;
    text->stateTint = sprites[selectedFace].ink;
    if (isHide) {
        text->color = {0, 0, 0, 0};
        CreateQuadText(moveSize);
    }
    scaleMode = isHide ? ScaleMode::Pulse : ScaleMode::Follow;
    // In Follow the whole tile shrinks, to 0.25 for a moveSize of 40 and a width of 160. In Pulse
    // it stays at 1, as the QuadText does the shrinking.
    targetScale = Vec2{1, 1} * (isHide ? 1 : moveSize / node().Size().x);

    if (isGoldQuad) FlyGoldCoin();
}

void ImageQuad::SendGoldCoin(GoldOnTheWay coin) {
    goldCoin = std::move(coin);
    // The coin may come before or after the tile sets off. A cleared isCanOp means that path[0] is
    // already set; otherwise the coin waits for HideImageAndMove.
    if (!isCanOp) FlyGoldCoin();
}

/// The coin sets off from where the tile did, once it is in the balance: the board is saved without the tile first.
void ImageQuad::FlyGoldCoin() {
    if (!goldCoin) return;
    CoinSpawner::At(path[0]).SetGold(std::move(goldCoin)).SetCount(1).Play();
    SetGoldQuad(false);
}

void ImageQuad::CreateQuadText(float size) {
    auto& letter = preQuadText.Instantiate<QuadText>(node());
    letter.Init(static_cast<int>(size), textScale.x * static_cast<float>(text->format.fontSize), text->text);
    letter.Change(removeTime, CanvasGameText::Instance->IsLowerLetter(no, l));
}

void ImageQuad::StepFlight() {
    const float t = static_cast<float>(GameTime::Now() - startTime) / CalculateRemoveTime(l);
    if (t < 1) {
        node().SetWorldPosition(MathUtility::BezierCurve2(path[0], path[1], path[2], t));
        const float fade = Clamp01((t - flightFadeStart) / (1 - flightFadeStart));
        // Falls like a quarter circle, slowly at first: at t = 0.9 fade is 0.5 and alpha still
        // 0.87.
        group->alpha = std::sqrt(1 - fade * fade);
        return;
    }
    node().SetWorldPosition(path[2]);
    node().SetParent(CanvasQuad::Instance->node());
    group->alpha = 0;
    enableUpdate = false;
}

void ImageQuad::SetModeShake() {
    if (isGuide) return;
    shakeCount = 0;
    rotateMove = RotateMode::Shake;
}

void ImageQuad::StepRotation() {
    float& angle = node().rotation;
    if (rotateMove == RotateMode::Upright) {
        if (MoveTowards(angle, 0, shakeStep)) rotateMove = RotateMode::None;
    } else if (rotateMove == RotateMode::Shake) {
        // It rests for a frame at each end.
        const float end = SideOf(shakeCount) * shakeReach;
        // From 0 the angles run 5, 10, 10, 5, 0, -5, -10, -10 and so on; the repeated frame is the
        // one that counts the half swing.
        if (angle != end) {
            MoveTowards(angle, end, shakeStep);
        } else if (++shakeCount == shakeHalfSwings) {
            rotateMove = RotateMode::Upright;
        }
    }
}

void ImageQuad::SelectedOnce() {
    // From no less than full size, or the pulse would never reach its turning point.
    if (!isGuide) targetScale = Vec2{1, 1} * std::max(node().scale.x, 1.0f) * pulseScale;
}

void ImageQuad::StepScale() {
    Vec2& scale = node().scale;
    const float time = scaleMode == ScaleMode::Follow ? 2 * smoothTime : smoothTime / 2;
    scale = Distance(scale, targetScale) < 1e-4f ? targetScale : SmoothDamp(scale, targetScale, velocity2, time);
    // Past 1.19 the goal turns back to 1, so no call is needed to end a pulse. The margin of 0.01
    // spares the slow last stretch of the smoothing.
    if (scaleMode == ScaleMode::Pulse && scale.x > pulseScale - 0.01f) targetScale = {1, 1};
}

}  // namespace Quillmoor
