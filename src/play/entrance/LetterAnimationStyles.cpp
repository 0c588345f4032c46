/*
 * Pairs each entrance style with the state its tile starts in and a coroutine that brings the tile
 * home. Choreography picks the pair. The starting state has to be in place before the routine
 * runs, because several routines work out speed or time from GetPosition(). Tiles are put in order
 * by a wait before the move, by the length of the flight or by the distance of the start.
 */
#include "play/entrance/LetterAnimation.h"

namespace Quillmoor {
namespace {

using Style = LetterAnimationStyle;

/// Far enough from the board to be off the screen.
constexpr float farAway = 1000;
constexpr float entrySpeed = 500;
constexpr float speck = 0.01f;
constexpr Vec2 overshoot{1.2f, 1.2f};
constexpr Vec2 bottomEdge{0.5f, 0};

Vec2 Normalized(Vec2 vector) {
    return vector.Length() < 1e-5f ? Vec2{} : vector / vector.Length();
}

}  // namespace

std::pair<LetterAnimationInitInfo, Routine> LetterAnimation::Choreography() {
    const Vec2 target = targetPosition;
    const Vec2 center = animationInfo->CenterPosition;
    switch (const Style style = animationInfo->AnimationStyle) {
        case Style::LeftPop: return {GetPopInitInfo(target), DoPopShow()};
        case Style::CenterRotate: return {GetCenterRotateInitInfo(center), DoCenterRotateMove(target)};
        case Style::AroundEnter: return {GetEnterInitInfo(target, center), DoEnter(target)};
        case Style::TopShoot: return {GetShootInitInfo(center), DoShoot(target)};
        case Style::Volcano: return {GetVolcanoInitInfo(target), DoVolcano(target)};
        case Style::LeftSlide: return {GetSlideInitInfo(target), DoSlide(target)};
        case Style::RotateShoot: return {GetRotateShoot(center), DoRotateShoot(target)};
        case Style::BorderSpray: return {GetSprayInitInfo(target, center), DoSpray(target)};
        case Style::Bubble: return {GetBubbleInitInfo(target), DoBubble()};
        default: return {GetFallInitInfo(style), DoFall(target)};
    }
}

// Signed columns to the nearer middle one, negative on the left. With middle columns 3 and 4,
// column 1 gives -2, column 6 gives 2, and both middles give 0.
float LetterAnimation::OffCenter() const {
    return static_cast<float>(dataPoint.j - animationInfo->CalculateHorizontalCenterPoint(dataPoint.j));
}

// The falls all start at once; the height that a tile starts from decides when it lands.

LetterAnimationInitInfo LetterAnimation::GetFallInitInfo(Style style) const {
    const int length = animationInfo->LetterHorizontalLength;
    // Twice the distance from the middle, so that an even length needs no fractions: five letters
    // give 4, 2, 0, 2, 4 and four give 3, 1, 1, 3. BorderFall turns the five into 1, 3, 5, 3, 1,
    // so the edges start lowest and land first.
    const int halfColumnsFromMiddle = std::abs(2 * (dataPoint.j - animationInfo->LeftSpace) - length + 1);
    int extra = 0;
    if (style == Style::LeftFall) extra = dataPoint.j;
    if (style == Style::RightFall) extra = animationInfo->GameWidth - dataPoint.j;
    if (style == Style::BorderFall) extra = length - halfColumnsFromMiddle;
    if (style == Style::CenterFall) extra = halfColumnsFromMiddle;
    const Vec2 size = node().Size();
    return {targetPosition + Vec2{0, 2 * size.y * (RowsBelow() + 1) + size.x * static_cast<float>(extra) + farAway}};
}

Routine LetterAnimation::DoFall(Vec2 target) {
    const Vec2 speed{0, -entrySpeed};
    PopShow();
    co_await Fly(target, speed, gravityAcceSpeed,
                 CalculateAcceMoveDuration(GetPosition(), target, speed, gravityAcceSpeed));
}

// Tiles that appear in place

LetterAnimationInitInfo LetterAnimation::GetPopInitInfo(Vec2 target) {
    return {target, speck};
}

Routine LetterAnimation::DoPopShow() {
    co_await Seconds(CalculateShowDelay(GetIndex()));
    PopShow(overshoot);
    co_await Seconds(popTime);
}

Routine LetterAnimation::DoBubble() {
    constexpr float interval = 0.1f;
    co_await Seconds(interval * static_cast<float>(GetIndex()));
    // Grows out of the lower corner that faces the middle, or out of the bottom edge in a middle
    // column. The pivot is put back once the pop is over.
    GrowFrom(OffCenter() == 0 ? bottomEdge : Vec2{OffCenter() < 0 ? 1.0f : 0.0f, 0});
    PopShow(overshoot);
    co_await Seconds(popTime);
    GrowFrom(pivot);
}

// Tiles that come from the middle

Routine LetterAnimation::DoCenterRotateMove(Vec2 target) {
    constexpr float swirl = 3;
    // The lag counts twice, in the wait and in the flight: index 20 starts after 0.2 seconds,
    // flies for 0.7 and arrives at 0.9, while index 0 arrives at 0.5.
    const float lag = 0.01f * static_cast<float>(GetIndex());
    co_await Seconds(lag);
    PopShow();
    co_await CurveMove(target, swirl, 0.5f + lag);
}

LetterAnimationInitInfo LetterAnimation::GetVolcanoInitInfo(Vec2 target) const {
    return {target - Vec2{node().Size().x * OffCenter(), 0}};
}

Routine LetterAnimation::DoVolcano(Vec2 target) {
    // Two crater pops of 0.2 seconds fill one interval, so a row's middle tile is finished about
    // when the next row begins.
    constexpr float rowInterval = 0.4f;
    constexpr float craterTime = 0.2f;
    co_await Seconds(rowInterval * RowsBelow());
    if (OffCenter() == 0) {
        GrowFrom(bottomEdge);
        node().SetScale(speck);
        PopShow({1, 1}, craterTime);
        co_await Seconds(craterTime);
        PopShow({1, 0.5f}, craterTime);
        co_await Seconds(craterTime);
        GrowFrom(pivot);
        co_return;
    }
    // Thrown out just as the crater is squashed flattest.
    co_await Seconds(1.5f * craterTime);
    canvasGroup->alpha = 0.5f;
    node().SetScale(0.3f);
    PopShow();
    co_await Throw(target, 0.3f + 0.1f * std::abs(OffCenter()));
}

// Tiles that are shot from one point above the board

LetterAnimationInitInfo LetterAnimation::GetShootInitInfo(Vec2 center) const {
    return {center + Vec2{0, static_cast<float>(animationInfo->GameHeight) * 0.5f * node().Size().x + 200}, speck};
}

Routine LetterAnimation::DoShoot(Vec2 target) {
    PopShow();
    // No wait here: the show delay lengthens the flight instead of postponing it.
    co_await Throw(target, CalculateShowDelay(GetIndex()) + 1);
}

Routine LetterAnimation::DoRotateShoot(Vec2 target) {
    co_await Seconds(CalculateShowDelay(GetIndex()));
    // One time serves both the turn and the throw, so the full turn ends as the tile lands.
    const float fallTime = CalculateAcceMoveDuration(GetPosition(), target, {}, gravityAcceSpeed);
    RotateShow(-360, fallTime);
    PopShow();
    co_await Throw(target, fallTime);
}

// Tiles that come in from the sides

LetterAnimationInitInfo LetterAnimation::GetEnterInitInfo(Vec2 target, Vec2 center) const {
    const Vec2 outward = target - center;
    // A tile at the very centre has no outward direction, so it comes from straight above. A
    // target 100 away from the centre starts 3 * 100 + 1000 = 1300 out, on the same line.
    if (outward.Length() < 0.01f) return {center + Vec2{0, farAway}};
    return {center + 3 * outward + farAway * Normalized(outward)};
}

Routine LetterAnimation::DoEnter(Vec2 target) {
    const Vec2 way = target - GetPosition();
    const float pull = gravityAcceSpeed.Length();
    // Timed along the way itself: an axis on which the tile hardly moves would give a time that is all rounding.
    const float duration = CalculateAcceMoveDuration({}, {way.Length(), 0}, {entrySpeed, 0}, {pull, 0});
    PopShow();
    co_await Fly(target, Normalized(way) * entrySpeed, Normalized(way) * pull, duration);
}

LetterAnimationInitInfo LetterAnimation::GetSlideInitInfo(Vec2 target) const {
    const auto columnsToTheRight = static_cast<float>(animationInfo->GameWidth - 1 - dataPoint.j);
    // The exponent widens the gaps toward the left: counted from the right, the first three
    // columns start 0, 1 and about 2.4 tile widths further back.
    return {target - Vec2{node().Size().x * (0.5f * RowsBelow() + std::pow(columnsToTheRight, 1.25f)) + farAway, 0}};
}

Routine LetterAnimation::DoSlide(Vec2 target) {
    constexpr float slideTime = 0.65f;
    // Gravity's vertical pull is turned sideways. The tile slides half a width past its target for
    // each row below it, so 2 rows make one full width, and snap then pulls it back from rest.
    const Vec2 brake{gravityAcceSpeed.y / 2, 0};
    const Vec2 snap{gravityAcceSpeed.y * 3, 0};
    const Vec2 beyond = target + Vec2{0.5f * node().Size().x * RowsBelow(), 0};
    PopShow();
    co_await Fly(beyond, CalculateInitSpeed(GetPosition(), beyond, brake, slideTime), brake, slideTime);
    co_await NextFrame();
    co_await Fly(target, {}, snap, CalculateAcceMoveDuration(beyond, target, {}, snap));
}

LetterAnimationInitInfo LetterAnimation::GetSprayInitInfo(Vec2 target, Vec2 center) {
    return {target + Vec2{target.x > center.x - 0.01f ? farAway : -farAway, 1.5f * farAway}};
}

Routine LetterAnimation::DoSpray(Vec2 target) {
    PopShow();
    // Outer tiles have the shorter flight: in the bottom row a middle tile takes 1.1 seconds and
    // one 3 columns out takes 0.8.
    co_await Throw(target, 1 - 0.1f * std::abs(OffCenter()) + 0.1f * (RowsBelow() + 1));
}

}  // namespace Quillmoor
