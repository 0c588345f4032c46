/*
 * Builds two templates in code: the frame around a single dialog, with its panel, content area,
 * title plate and close button, and the overlay that holds the frames. The overlay knows the frame
 * only by the name Pre_PopBoxContent, which must match the last part of the path that the frame is
 * registered under. The overlay's OnHide leads to CanvasPopBox::Hide, which closes the dialog on
 * top.
 */
#include "services/ControlTheme.h"
#include "services/look/Kit.h"
#include "ui/GameCanvas.h"
#include "ui/popup/CanvasPopBox.h"
#include "ui/popup/PopBoxContent.h"
#include "ui/widgets/GroupItem.h"
#include "ui/widgets/PopBoxTextNormal.h"

namespace Quillmoor {
namespace {

using namespace kit;

void BuildFrame(Node& root) {
    auto& frame = Shape(root).Size(PopBoxContent::width, 750).At(0, -20).Add<PopBoxContent>();
    frame.groupItem = root.Add<GroupItem>();
    frame.groupItem->blocksRaycasts = frame.groupItem->isPop = frame.groupItem->isDefaultHide = true;

    const auto plane = Panel(root, "Plane").FillWidth(0).Blocking();
    // The padding keeps the panel at least this tall, and the fitter adds the height of ImageMid.
    // Children marked OutsideLayout do not count toward it.
    plane.Add<LinearLayout>().padding.top = PopBoxContent::leastHeight;
    plane.Add<SizeFitter>().fitHeight = true;
    frame.rectPlane = plane;
    frame.imageMidElement = Box(plane, "ImageMid").Add<LayoutElement>();
    frame.rectContent = Box(plane, "Content").Fill(PopBoxContent::contentMargin).OutsideLayout();

    const auto plate = Themed(plane, "TitlePlate", "title_plate")
                           .Size(570, 140)
                           .From(Anchor::UpperCenter, 0, -10)
                           .OutsideLayout()
                           .Blocking();
    frame.rectTitle = Box(plate, "Title").Fill({36, 14, 36, 24});
    frame.preTextNormal = PopBoxTextNormal::titlePrefab;
    frame.titleSize = 68;

    const auto close =
        Art(plane, "ButtonClose", "button_close").Size(100).From(Anchor::UpperRight, -30, -30).OutsideLayout();
    frame.buttonClose = Tappable(close).OnClick(frame, &PopBoxContent::OnClickButtonClose);
}

void BuildCanvasPopBox(Node& root) {
    auto& layer = root.Add<CanvasPopBox>();
    layer.prePopBoxContentName = "Pre_PopBoxContent";
    layer.gameCanvas = MakeOverlay(root, style::order::dialog);
    layer.canvas = root.Get<Canvas>();
    // CanvasPopBox::PreLoad decodes these when the overlay starts. A picture newly added to the
    // frame belongs here too, or the first dialog may have to wait for it.
    layer.artwork = {ArtSprite("button_close"), ArtSprite("circle")};
    for (const char* name : {"panel", "title_plate", "button_secondary"}) {
        layer.artwork.push_back(ControlTheme::Instance->GetSprite(name));
    }
    layer.gameCanvas->EnableQuit = layer.gameCanvas->EnableBlackBackground = true;
    layer.gameCanvas->BlackBackgroundAlpha = 0.62f;
    layer.gameCanvas->OnHide.Subscribe(layer, [&layer] { layer.Hide(); });
}

// The initializer does the registering that lets GeneratePopBoxContent load the frame by its path.
const auto frame = Prefab::Register("Prefabs/CanvasContent/Pre_PopBoxContent", BuildFrame);

}  // namespace

const Prefab CanvasPopBox::prefab{"CanvasPopBox", BuildCanvasPopBox};

}  // namespace Quillmoor
