/*
 * Runs the home screen: its hand-over from the loading screen, its ways of appearing and
 * disappearing, and its buttons. Showing it fades the canvas, then pops three groups in one after
 * another through a routine that a later showing stops first. The level, the picture and the
 * available modes are pushed in from outside and kept or passed on to the groups. The button
 * handlers log where needed, note the home screen as the previous state when play begins, and
 * leave the rest to ControlMain.
 */
#include "menus/home/CanvasMain.h"

#include "ads/ControlAds.h"
#include "analytics/FlurryAnalyticsManager.h"
#include "content/ControlPicture.h"
#include "engine/scene/Camera.h"
#include "menus/calendar/CanvasCalendar.h"
#include "menus/home/ButtonAppAd.h"
#include "menus/home/HomeGroups.h"
#include "shell/CanvasLoading.h"
#include "shell/ControlLoading.h"
#include "shell/ControlMain.h"
#include "ui/Pop.h"
#include "ui/chrome/LogoAnimation.h"
#include "ui/follow/FollowAlpha.h"
#include "ui/popup/CanvasPopBox.h"
#include "util/PlatformUtility.h"
#include "util/TestUtility.h"

namespace Quillmoor {
namespace {

constexpr float popInterval = 0.2f;

/// Slides in from its mirror image in the edge that it is anchored to.
void ButtonShow(Node& rect, int dimension) {
    Vec2 outside = rect.anchoredPosition;
    // With dimension 1, a button resting at (0, 116) gets (0, -116), which lies beyond the lower
    // edge.
    outside[dimension] *= -1;
    SlideIn(rect, outside);
}

std::array<PopGroup*, 3> GroupsOf(const CanvasMain& home) {
    // This is also the order in which DisplayButton pops them in.
    return {&*home.imagePictureBoard, &*home.startAndDaily, &*home.buttonBible};
}

}  // namespace

void CanvasMain::Awake() {
    Instance = this;
    // Read before SetButtonBibleEnable can move the button to the centre, since that method needs
    // this value to put it back.
    dailyX = startAndDaily->buttonDaily->node().anchoredPosition.x;
}

void CanvasMain::Start() {
    ControlAds::Instance->OnBannerVisibility.Subscribe(*this, [this](float height) { OnBannerVisibility(height); });
    ControlAds::Instance->OnBannerInvisibility.Subscribe(*this, [this](float height) { OnBannerInvisibility(height); });
    // The orthographic size is half the visible height, so one world unit matches one canvas unit.
    PlatformUtility::MainCamera().orthographicSize = PlatformUtility::CanvasSize().y / 2;
    Run(LoadingAnimation());
}

Routine CanvasMain::LoadingAnimation() {
    co_await NextFrame();
    TestUtility::StopWatch(ControlLoading::handOverWatch, "Wait Time: {0}");
    co_await CanvasLoading::Instance->DoLoadingAnimation();
    ControlMain::Instance->BeforeFirstDisplayCanvasMain();
    ControlMain::Instance->DisplayCanvasMain(true);
    // Destroyed last: InitLogo reads the position and scale of the loading logo, so Init must have
    // run before this.
    CanvasLoading::Instance->node().Destroy();
}

void CanvasMain::Init() {
    InitLogo();
    PlayButtonShowAnimation();
    node().Get<CanvasGroup>()->alpha = 1;
}

void CanvasMain::InitLogo() {
    const Node& loadingLogo = *CanvasLoading::Instance->rectLogo;
    auto& logo = *rectLogo->Get<LogoAnimation>();
    logo.Init(loadingLogo.anchoredPosition, loadingLogo.scale);
    logo.PlayAnimation();
}

void CanvasMain::PlayButtonShowAnimation() {
    ButtonShow(*rectSettings, 0);
    ButtonShow(*rectLevels, 1);
    ButtonShow(*rectTheme, 0);
    ButtonShow(buttonAppAd->node(), 0);
}

void CanvasMain::Display() {
    node().Get<CanvasAlpha>()->Display();
    // Two pop-ins at once would shrink and pop the same groups against each other.
    popping.Stop();
    popping = Run(DisplayButton());
    buttonAppAd->Show();
}

Routine CanvasMain::DisplayButton() {
    const auto groups = GroupsOf(*this);
    // All groups collapse before the first wait, so none stands at full size until its turn. They
    // then pop at about 0.2, 0.4 and 0.6 seconds.
    for (PopGroup* group : groups) group->node().SetScale(collapsedScale);
    for (PopGroup* group : groups) {
        co_await Seconds(popInterval);
        group->Pop();
    }
}

void CanvasMain::DisplayWithoutAnimation() {
    node().Get<CanvasAlpha>()->Display();
    // A pop-in that is still waiting would otherwise replay groups that are already at full size.
    popping.Stop();
    for (PopGroup* group : GroupsOf(*this)) group->Show();
    buttonAppAd->Show();
}

void CanvasMain::Disappear() {
    node().Get<CanvasAlpha>()->Disappear();
    for (PopGroup* group : GroupsOf(*this)) group->Hide();
    buttonAppAd->Hide();
}

void CanvasMain::HideCanvasImmediate() {
    node().Get<CanvasGroup>()->alpha = 0;
    node().Get<CanvasAlpha>()->Disappear();
}

void CanvasMain::SetLevel(int level, const std::string& picName) {
    levelUnlock = level;
    startAndDaily->SetLevel(level);
    imagePicture->sprite = ControlPicture::Instance->GetSprite(picName);
}

void CanvasMain::RefreshLocalizations() {
    startAndDaily->RefreshLocalization();
}

void CanvasMain::SetButtonDailyEnable(bool flag) {
    startAndDaily->SetButtonDailyEnable(flag);
}

void CanvasMain::SetButtonBibleEnable(bool flag) {
    buttonBible->node().SetActive(flag);
    // Without the Bible button beside it, the daily button moves to the middle, at 0.
    startAndDaily->buttonDaily->node().anchoredPosition.x = flag ? dailyX : 0;
}

void CanvasMain::OnClickButtonStart() {
    FlurryAnalyticsManager::LogTapNormal();
    StartNormal();
}

void CanvasMain::StartNormal() {
    ControlMain& main = *ControlMain::Instance;
    // Play starts the level last given to SetLevel, whichever level ControlMain holds at the
    // moment.
    main.SetLevel(GameMode::Normal, levelUnlock);
    main.previousState = ControlCanvasState::Main;
    main.StartNormal();
}

void CanvasMain::OnClickButtonBible() {
    FlurryAnalyticsManager::LogTapBible();
    ControlMain::Instance->previousState = ControlCanvasState::Main;
    ControlMain::Instance->StartBible();
}

void CanvasMain::OnClickButtonDaily() {
    FlurryAnalyticsManager::LogTapChallenge();
    ControlMain& main = *ControlMain::Instance;
    // Refreshed first, so that both the completion check and the day below belong to the current
    // challenge.
    main.RefreshDailyChallenge();
    if (main.DailyChallengeInfo().isCompleted) {
        // A finished challenge is not started again from here; the calendar opens, and the
        // previous state stays as it was.
        return CanvasCalendar::Instance->ShowCanvasCalendar(CanlendarRequestSource::Main);
    }
    main.previousState = ControlCanvasState::Main;
    main.StartDailyChallenge(main.DailyChallengeInfo().time.Day());
}

void CanvasMain::OnClickButtonSetting() {
    CanvasPopBox::Instance->ShowPopBox(PopBoxEnum::Settings);
}

void CanvasMain::OnClickButtonLevel() {
    ControlMain::Instance->ShowCanvasLevel();
}

void CanvasMain::OnClickButtonTheme() {
    ControlMain::Instance->ShowCanvasTheme();
}

}  // namespace Quillmoor
