/*
 * Assembles the tutorial overlay and the pieces that a guide's content is made of.
 * BuildCanvasGuide creates the node for lifted objects and an overlay whose show and hide events
 * drive CanvasGuide. BuildGuideContent creates no pieces itself but gives the content a builder
 * for each, to be run when a guide needs it.
 */
#include "play/tutorial/CanvasGuide.h"
#include "play/tutorial/CanvasGuideContent.h"
#include "play/tutorial/GuideHand.h"
#include "play/tutorial/GuideMessageBox.h"
#include "services/look/Kit.h"
#include "ui/GameCanvas.h"
#include "ui/widgets/ButtonNormal.h"
#include "ui/widgets/PopBoxTextNormal.h"

namespace Quillmoor {
namespace {

using namespace kit;

/// As wide as the item bar, so that on a tablet a message stays over its button.
constexpr float contentWidth = 1080;

void BuildHand(Node& root) {
    // The pivot marks the fingertip within the picture: 0.375 * 168 = 63 from the left and 0.97 *
    // 224 = 217 from the bottom. Moving, turning and the scaling of a press all keep to that
    // point, so new art needs a new pivot.
    Shape(root).Size(168, 224).Pivot(0.375f, 0.97f).Rotate(18).Add<GuideHand>().group = root.Add<CanvasGroup>();
    Art(root, "ImageHand", "hand").Fill();
}

void BuildArrow(Node& root) {
    Art(Shape(root).Size(74, 92), "ImageArrow", "arrow").Fill();
}

void BuildRingWithArrow(Node& root) {
    // The white ring is 12 wider than the orange one drawn over it, which leaves a rim of 6 all
    // round.
    Art(root, "ImageRingRim", "ring").Size(228).Tint(style::white);
    Art(root, "ImageRing", "ring").Size(216).Tint(style::orange);
    Art(root, "ImageArrow", "arrow").Size(74, 92).At(0, -166);
}

void BuildMessageBox(Node& root) {
    auto& box = root.Add<GuideMessageBox>();
    box.preTextNormal = PopBoxTextNormal::prefab;
    box.preButtonNormal = ButtonNormal::prefab;
    auto& column = root.Add<LinearLayout>();
    // The plate starts 40 in from either side, so 60 of the 100 lies between its edge and the
    // text.
    column.padding = {100, 44, 100, 56};
    column.spacing = 30;
    auto& fitter = root.Add<SizeFitter>();
    fitter.fitWidth = fitter.fitHeight = true;

    // The box is laid flush against the side of the screen, and the plate keeps its distance.
    Panel(root, "Plate").Fill({40, 0, 40, 0}).OutsideLayout();
    // A starting size only: SetTextWidth replaces the width and FitToMessage the height.
    box.rectMessage = Box(root, "Message").Prefer(550, 70);
    box.rectButton = Box(root, "ButtonGotIt").Size(380, 130).Inactive();
}

void BuildGuideContent(Node& root) {
    // The zero height matters: it makes vertical anchors fall on the node's origin, which
    // PointFromSide relies on.
    auto& content = Shape(root).Size(contentWidth, 0).Add<CanvasGuideContent>();
    content.preHand = {"GuideHand", BuildHand};
    content.preHandAnimator = {"GuideHandPress", BuildHand};
    content.preMessageBox = {"GuideMessageBox", BuildMessageBox};
    content.preArrow = {"GuideArrow", BuildArrow};
    content.preRingWithArrow = {"GuideRing", BuildRingWithArrow};
}

void BuildCanvasGuide(Node& root) {
    auto& guide = root.Add<CanvasGuide>();
    guide.canvas = MakeLayer(root, style::order::guide).node().Get<Canvas>();
    guide.rectGame = Box(root, "Lifted").Fill().Add<CanvasGroup>().node();

    GameCanvas& overlay = MakeOverlay(Box(root, "Overlay"), style::order::guide);
    // It shares the root's sorting order with the lifted objects.
    overlay.node().Get<Canvas>()->SetEnabled(false);
    overlay.EnableQuit = overlay.EnableBlackBackground = true;
    overlay.BlackBackgroundAlpha = 0.68f;
    overlay.OnShow.Subscribe(guide, [&guide] { guide.Show(); });
    overlay.OnHideComplete.Subscribe(guide, [&guide] { guide.HideComplete(); });
    guide.gameCanvas = overlay;
}

// Kept for the registration that its initialisation performs, so it has to stay although nothing
// here reads it.
const Prefab guideContent = Prefab::Register("Prefabs/CanvasContent/Pre_GuideContent", BuildGuideContent);

}  // namespace

const Prefab CanvasGuide::prefab{"CanvasGuide", BuildCanvasGuide};

}  // namespace Quillmoor
