#include "promo/PushPanelCtrl.h"

#include "engine/ui/Layout.h"
#include "promo/PushManager.h"

namespace Quillmoor {
namespace {

/// How two, three and four cells are spread: the panel's share of the canvas, and each gap's share of the spare room.
struct Spread {
    float widthShare;
    float gapShare;
};
constexpr Spread spreads[] = {{0.66f, 1}, {0.78f, 0.5f}, {1, 0.33f}};
constexpr float roomPerCell = 220;
constexpr float autoGapShare = 0.1f;

}  // namespace

GridLayout& PushPanelCtrl::ContentList() {
    if (!contentList) {
        Node* list = node().Find("ContentList");
        contentList = (list ? *list : node().AddChild("ContentList")).GetOrAdd<GridLayout>();
    }
    return *contentList;
}

void PushPanelCtrl::OnEnable() {
    const PushManager& manager = PushManager::Instance();
    if (!canvas) canvas = manager.GetCanvas();
    if (std::exchange(childCount, manager.ShowedCount()) != manager.ShowedCount()) Arrange();
}

void PushPanelCtrl::Arrange() {
    psd = PushManager::GetPanelSettingData();
    GridLayout& grid = ContentList();
    grid.cellSize = psd.DesignSize;

    Vec2 size = {canvas->Size().x, psd.PanelSize.y};
    if (childCount == 1) {
        size.x = psd.DesignSize.x;
    } else if (childCount >= 2 && childCount <= 4) {
        const Spread& spread = spreads[childCount - 2];
        size.x *= spread.widthShare;
        grid.spacing = {(size.x - roomPerCell * childCount) * spread.gapShare, psd.CellSpacing.y};
    } else if (psd.SizeMode == SizeMode::Auto) {
        size.y = psd.PanelHeight;
        grid.spacing = Vec2{psd.PanelHeight, psd.PanelHeight} * autoGapShare;
    } else {
        grid.spacing = psd.CellSpacing;
    }
    node().sizeDelta = size;

    // One row, however long: what does not fit is scrolled to.
    grid.columns = std::max(childCount, 1);
    grid.node().SetSize({std::max(grid.PreferredSize(0), node().Size().x), node().Size().y});
}

}  // namespace Quillmoor
