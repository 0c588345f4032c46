#include "engine/assets/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "promo/PushManager.h"
#include "promo/PushPanelCtrl.h"

namespace Quillmoor {
namespace {

constexpr Vec2 cellSize{200, 200};

void BuildCell(Node& root) {
    root.sizeDelta = cellSize;
    auto& picture = root.AddChild("Picture").Add<Image>();
    root.Add<Button>().targetImage = picture;
}

void BuildPanel(Node& root) {
    root.Add<PushPanelCtrl>();
    root.anchorMin = root.anchorMax = root.pivot = FractionOf(Anchor::LowerCenter);

    Node& list = root.AddChild("ContentList");
    list.anchorMin = list.anchorMax = list.pivot = FractionOf(Anchor::MiddleLeft);
    auto& scroll = root.Add<ScrollView>();
    scroll.content = list;
    scroll.direction = Axis::Horizontal;
    scroll.elastic = false;
}

const auto pushPanel = Prefab::Register(PushPanelCtrl::templatePath, BuildPanel);

void BuildManager(Node& root) {
    auto& manager = root.Add<PushManager>();
    manager.prePanel = pushPanel;
    manager.preCell = Prefab("Pre_PushCell", BuildCell);
    manager.SizeMode = SizeMode::Custom;
    manager.PanelSize = {1080, cellSize.y};
    manager.CellSize = cellSize;
    manager.CellSpacing = {10, 0};
}

const auto pushManager = Prefab::Register(PushManager::templatePath, BuildManager);

}  // namespace
}  // namespace Quillmoor
