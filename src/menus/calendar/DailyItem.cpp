/*
 * Draws one calendar day and plays the scene in which a day earns its star. The setters return the
 * item so that calls can be chained, and they fade through shared tween helpers.
 * PlayAnimationCollect pops the item up, fills its star and leaves a loose copy in
 * imageStarAnimation. PlayAnimationMoveToProgress then sends that copy to its target and destroys
 * the item, so it may run only after the collect animation has called back.
 */
#include "menus/calendar/DailyItem.h"

#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Tween.h"
#include "save/FileManager.h"
#include "services/ControlTheme.h"
#include "ui/effects/EffectLayers.h"
#include "ui/widgets/GroupItem.h"
#include "util/MathUtility.h"

namespace Quillmoor {
namespace {

constexpr float fadeTime = 0.25f;
constexpr float breathTime = 2;
constexpr float emptyTime = 1;
constexpr float pauseTime = 0.5f;
constexpr float shrinkTime = 1;
constexpr float appearTime = 0.75f;
constexpr float vanishTime = 0.1f;
constexpr float burstTime = 0.5f;
constexpr float flightTime = 1;

// Running tweens are killed first, or an older fade would go on writing alpha after the new value
// is set. A duration of 0 sets the alpha at once.
void ShowOver(Image& image, bool show, float duration) {
    const float alpha = show ? 1 : 0;
    KillTweens(image);
    if (duration > 0) {
        FadeTo(image, alpha, duration);
    } else {
        image.color.a = alpha;
    }
}

// Fades run on the image and scaling on its node, so both are stopped before the star goes back to
// opaque white at scale 1.
void MakePlain(Image& star) {
    KillTweens(star);
    KillTweens(star.node());
    star.color = Color::White();
    star.node().SetScale(1);
}

}  // namespace

DailyItem& DailyItem::SetDay(int dayOfMonth) {
    day = dayOfMonth;
    textDay->text = std::to_string(day);
    return *this;
}

DailyItem& DailyItem::SetScale(float scale) {
    node().SetScale(scale);
    return *this;
}

DailyItem& DailyItem::SetStar(bool collect, float duration) {
    isCollected = collect;
    ShowOver(*imageStar, collect, duration);
    return *this;
}

// Past keeps the template's look. No branch undoes what another has set, so give an item its state
// once.
DailyItem& DailyItem::SetState(DayState state) {
    if (state == DayState::Now) {
        textDay->color = Color::White();
        imageBoard->color = ControlTheme::Instance->ThemeColor;
    } else if (state == DayState::Future) {
        textDay->color = colorFuture;
        imageBoard->node().SetActive(false);
        imageStarBottom->node().SetActive(false);
    }
    return *this;
}

DailyItem& DailyItem::SetCurrent(bool current, float duration) {
    ShowOver(*imageBorder, current, duration);
    return *this;
}

DailyItem& DailyItem::SetCurrentAnimation(bool play) {
    Node& border = imageBorder->node();
    KillTweens(border);
    // Breathing swings between the present scale and 1.05 until the next call kills it; stopping
    // eases back to 1 from wherever the border is.
    play ? ScaleTo(border, 1.05f, breathTime).SetLoops(Tween::forever, Loop::Yoyo) : ScaleTo(border, 1, fadeTime);
    return *this;
}

DailyItem& DailyItem::SetOnClick(std::function<void(int, float)> action) {
    // The day is read at the tap, not here, so SetDay may come later. The button is found in
    // Awake, which must have run.
    button->onClick.Subscribe(*this, [this, action = std::move(action)] { action(day, fadeTime); });
    return *this;
}

void DailyItem::PlayAnimationCollect(std::function<void()> onComplete) {
    auto& group = node().GetOrAdd<GroupItem>();
    group.isPop = group.isDefaultHide = true;
    group.Init();
    group.onShowComplete.Subscribe(*this, [this, onComplete = std::move(onComplete)] { Run(Collect(onComplete)); });
    group.Show();
}

// With its waits added up, onComplete comes 1 + 0.5 + 1.25 + 1 = 3.75 seconds after the pop-up has
// ended. The callback is held by value, so it outlives the caller during the waits.
Routine DailyItem::Collect(std::function<void()> onComplete) {
    co_await Seconds(emptyTime);
    SetStar(true, fadeTime);
    co_await Seconds(pauseTime);
    co_await GenerateStar();
    co_await PlayParticle(imageStarAnimation);
    onComplete();
}

Routine DailyItem::GenerateStar() {
    Node& copy = node().AddChild("ImageStarAnimation");
    copy.SetSize(imageStar->node().Size());
    copy.SetWorldPosition(imageStar->node().WorldPosition());
    copy.SetScale(2);
    imageStarAnimation = copy.Add<Image>();
    imageStarAnimation->sprite = imageStar->sprite;
    imageStarAnimation->color = Color::Clear();

    // The shrinking runs beside the fades. It takes 1 second and the awaited steps 0.75 + 0.5, so
    // it has ended before PlayParticle resets the scale.
    ScaleTo(copy, 0, shrinkTime);
    co_await FadeTo(*imageStarAnimation, 0.75f, appearTime);
    FadeTo(*imageStarAnimation, 0, vanishTime);
    co_await Seconds(pauseTime);
}

Routine DailyItem::PlayParticle(Ref<Image> star) {
    MakePlain(*star);
    FileManager::LoadResource<Prefab>(FileManager::Resource::particlePrefabs, "Pre_DailyParticle")
        .Instantiate<ParticleSystem>(star->node())
        .Play();
    co_await ScaleTo(star->node(), 2, burstTime);
    co_await FadeTo(*star, 0, burstTime);
}

void DailyItem::PlayAnimationMoveToProgress(Vec2 position, std::function<void()> onComplete) {
    Run(MoveToProgress(position, std::move(onComplete)));
}

Routine DailyItem::MoveToProgress(Vec2 target, std::function<void()> onComplete) {
    // Out of the day, which fades, and above the calendar.
    Node& star = imageStarAnimation->node();
    star.SetParent(*EffectLayers::Instance->upper);
    MakePlain(*imageStarAnimation);
    auto& group = *node().Get<GroupItem>();
    group.isPop = false;
    group.Hide();

    const Vec2 start = star.WorldPosition();
    const Vec2 control = MathUtility::GetBezierPoint(start, target, 0.5f);
    // Halfway, at t = 0.5, start and target weigh 1/8 each and the control point 3/4, which bends
    // the path strongly towards it.
    const Tween flight = Animate(star, flightTime, [&star, start, control, target](float t) {
        // A cubic curve whose two control points are one.
        star.SetWorldPosition(QuadraticBezier(Lerp(start, control, t), control, Lerp(control, target, t), t));
    });
    co_await flight;

    // The caller hears of the landing before the star fades out.
    onComplete();
    co_await FadeTo(*imageStarAnimation, 0, fadeTime);
    // The star has left this item's tree, so destroying the item would not remove it.
    star.Destroy();
    DestroySelf();
}

}  // namespace Quillmoor
