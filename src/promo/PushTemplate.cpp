/*
 * Builds the promotion strip's templates in code: a cell, a panel that scrolls sideways, and a
 * manager that holds both.
 */
#include "promo/PushManager.h"
#include "promo/PushPanelCtrl.h"
#include "services/look/Kit.h"

namespace Quillmoor {
namespace {

using namespace kit;

constexpr Vec2 cellSize{200, 200};

void BuildCell(Node& root) {
    Shape(root).Size(cellSize.x, cellSize.y);
    Pill(root, "Lip", style::shade).Size(150).At(0, -16).Radius(36);
    Pill(root, "Frame", style::white).Size(150).At(0, -10).Radius(36);
    // A side of 136 within 150 leaves a rim of 7, and radius 29 is 36 less that rim, so the
    // corners run parallel.
    const ImagePiece picture = Picture(root, "Picture").Size(136).At(0, -10).Fit(Image::Fit::Cover).Radius(29);
    const ImagePiece tag = Pill(root, "Tag", style::gold).Size(62, 36).At(-54, 52);
    Label(tag, "Text", style::body).Key("Ad").FontSize(24).Fill();
    Tappable(root)->targetImage = picture;
}

void BuildPanel(Node& root) {
    root.Add<PushPanelCtrl>();
    Shape(root).Dock(Anchor::LowerCenter);

    auto& scroll = root.Add<ScrollView>();
    // `PushPanelCtrl` finds this node by name; under another name it would make its own, which the
    // scroll view would not move.
    scroll.content = Box(root, "ContentList").Dock(Anchor::MiddleLeft);
    scroll.direction = Axis::Horizontal;
    scroll.elastic = false;
}

void BuildManager(Node& root) {
    auto& manager = root.Add<PushManager>();
    manager.prePanel = PushPanelCtrl::prefab;
    manager.preCell = Prefab("Pre_PushCell", BuildCell);
    manager.SizeMode = SizeMode::Custom;
    manager.PanelSize = {1080, cellSize.y};
    manager.CellSize = cellSize;
    manager.CellSpacing = {10, 0};
}

}  // namespace

// Stands before the manager's, because `BuildManager` copies it and definitions in one file are
// initialised in order.
const Prefab PushPanelCtrl::prefab = Prefab::Register("Prefabs/Push/Pre_PushPanel", BuildPanel);
const Prefab PushManager::prefab = Prefab::Register("Prefabs/Push/Pre_PushManager", BuildManager);

}  // namespace Quillmoor
