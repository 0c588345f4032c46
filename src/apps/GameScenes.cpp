/*
 * Puts together the game's two scenes. `BuildLoadingScene` adds the services that loading relies
 * on, then the loader, and hands the loader a callback that builds the main scene later.
 * `BuildMainScene` adds the controllers first, then the canvases from their prefabs, and fills in
 * the references between them. The order of the lines is part of the behaviour, because it settles
 * which component wakes first.
 */
#include "apps/GameScenes.h"

#include "ads/ControlAds.h"
#include "config/ControlConfig.h"
#include "config/ControlData.h"
#include "content/ControlPicture.h"
#include "menus/calendar/CanvasCalendar.h"
#include "menus/developer/CanvasTest.h"
#include "menus/developer/ControlTest.h"
#include "menus/home/ButtonAppAd.h"
#include "menus/home/CanvasMain.h"
#include "menus/levels/CanvasLevel.h"
#include "menus/shop/CanvasShop.h"
#include "menus/themes/CanvasTheme.h"
#include "play/ControlGame.h"
#include "play/board/CanvasQuad.h"
#include "play/bonus/CanvasBonusWord.h"
#include "play/complete/ControlParticle.h"
#include "play/events/UserActionListenManager.h"
#include "play/items/CanvasGameButton.h"
#include "play/panel/CanvasGameText.h"
#include "play/panel/CanvasGameTips.h"
#include "play/panel/CanvasImagesBottom.h"
#include "play/panel/CanvasPicturePreview.h"
#include "play/tutorial/CanvasGuide.h"
#include "promo/PushManager.h"
#include "services/ControlLocalization.h"
#include "services/ControlNotification.h"
#include "services/ControlSound.h"
#include "services/ControlTheme.h"
#include "services/look/Kit.h"
#include "shell/BlackBackground.h"
#include "shell/CanvasLoading.h"
#include "shell/ControlCanvas.h"
#include "shell/ControlInput.h"
#include "shell/ControlLoading.h"
#include "shell/ControlMain.h"
#include "ui/chrome/BlackCover.h"
#include "ui/chrome/CanvasBackground.h"
#include "ui/chrome/CanvasButtonBack.h"
#include "ui/chrome/CanvasButtonShop.h"
#include "ui/effects/EffectLayers.h"
#include "ui/popup/CanvasPopBox.h"
#include "ui/widgets/LoadingImage.h"

namespace Quillmoor {
namespace {

// Gives the new layer's node, so that other content can be put under it. The sorting order, not
// the order of adding, places the layer in front of or behind the others.
Node& AddLayer(Node& scene, std::string_view name, int sortingOrder) {
    return kit::MakeLayer(scene.AddChild(name), sortingOrder).node();
}

/// Components wake, start and step in the order in which they are added here.
void BuildMainScene(Node& scene, const GameOptions& options) {
    // Input, data, pictures and sound come ahead of the canvases, so that they have woken by the
    // time a canvas does.
    scene.AddChild("ControlInput").Add<ControlInput>();
    scene.AddChild("ControlData").Add<ControlData>();
    scene.AddChild("ControlPicture").Add<ControlPicture>();
    scene.AddChild("ControlSound").Add<ControlSound>();
    // Hands over the prefab itself; no black background enters the scene here.
    scene.AddChild("ControlCanvas").Add<ControlCanvas>().preBlackBackground = BlackBackground::prefab;
    auto& main = scene.AddChild("ControlMain").Add<ControlMain>();

    // Comes after `ControlMain`, to which it needs a reference. The prefabs are again only handed
    // over, while the layer for the promotion is made at once.
    auto& ads = scene.AddChild("ControlAds").Add<ControlAds>();
    ads.control = main;
    ads.prePushManager = PushManager::prefab;
    ads.pushAdCanvas = AddLayer(scene, "CanvasPushAd", style::order::aboveChrome);
    ads.preBlackCover = BlackCover::prefab;
    ads.preLoadingImage = LoadingImage::prefab;

    // The two layers start out empty and differ in their sorting order, so effects can be drawn at
    // either of two depths.
    auto& effects = scene.AddChild("EffectLayers").Add<EffectLayers>();
    effects.lower = AddLayer(scene, "CanvasAnimation1", style::order::lowerEffects);
    effects.upper = AddLayer(scene, "CanvasAnimation2", style::order::upperEffects);

    // A canvas moved up or down in this list also changes its turn to wake, start and step.
    CanvasBackground::prefab.Instantiate(scene);
    ControlGame::prefab.Instantiate(scene);
    CanvasImagesBottom::prefab.Instantiate(scene);
    CanvasQuad::prefab.Instantiate(scene);
    CanvasGameText::prefab.Instantiate(scene);
    CanvasGameButton::prefab.Instantiate(scene);
    CanvasGameTips::prefab.Instantiate(scene);
    CanvasPicturePreview::prefab.Instantiate(scene);
    CanvasBonusWord::prefab.Instantiate(scene);
    ControlParticle::prefab.Instantiate(scene);
    // The typed `Instantiate` returns the component, whose `buttonAppAd` the prefab has already
    // filled in. With no promoted apps in the options, the button gets an empty list.
    CanvasMain::prefab.Instantiate<CanvasMain>(scene).buttonAppAd->infos = options.promotedApps;
    CanvasLevel::prefab.Instantiate(scene);
    CanvasTheme::prefab.Instantiate(scene);
    CanvasCalendar::prefab.Instantiate(scene);
    CanvasShop::prefab.Instantiate(scene);
    CanvasButtonBack::prefab.Instantiate(scene);
    CanvasButtonShop::prefab.Instantiate(scene);
    CanvasPopBox::prefab.Instantiate(scene);
    CanvasGuide::prefab.Instantiate(scene);
    scene.AddChild("UserActionListenManager").Add<UserActionListenManager>();

    // Added in each launch, whereas the canvas with the test buttons needs `--dev-overlay`.
    scene.AddChild("ControlTest").Add<ControlTest>();
    if (options.devOverlay) CanvasTest::prefab.Instantiate(scene);
}

}  // namespace

void BuildLoadingScene(Node& scene, const GameOptions& options) {
    // These four come before the loader, so that they wake and start ahead of it.
    scene.AddChild("ControlConfig").Add<ControlConfig>();
    scene.AddChild("ControlLocalization").Add<ControlLocalization>();
    scene.AddChild("ControlTheme").Add<ControlTheme>();
    scene.AddChild("ControlNotification").Add<ControlNotification>();

    // The loader starts before the screen does, so that the screen is first drawn in the player's theme.
    auto& loader = scene.AddChild("ControlLoading").Add<ControlLoading>();
    // Copies the options, since the loader keeps the callback after this function has returned,
    // when the caller's reference may no longer be valid.
    loader.buildMainScene = [options](Node& mainScene) { BuildMainScene(mainScene, options); };
    // The loader has to be added before the screen it refers to, so this reference is filled in
    // afterwards.
    loader.canvasLoading = CanvasLoading::prefab.Instantiate<CanvasLoading>(scene);
}

}  // namespace Quillmoor
