/*
 * Builds the pieces that the menu screens share: the title, a scroll view with its growing column,
 * and a price with a coin.
 */
#include "menus/MenuKit.h"

#include "ui/widgets/GameTitle.h"

namespace Quillmoor::kit {

NodePiece TitleSlot(Node& parent) {
    return Box(parent, "Title").From(Anchor::UpperCenter, 0, -style::topRow);
}

void AddTitle(Node& parent, std::string_view key) {
    GameTitle::prefab.Instantiate<GameTitle>(TitleSlot(parent)).SetTitleKey(key);
}

ScrollView& AddScrollView(ContentBannerMask& area) {
    area.viewport = Box(area.scrollMask->node(), "ScrollView").Fill();
    auto& view = area.viewport->Add<ScrollView>();
    // The area and the scroll view must hold the same viewport node, which lies inside the area's
    // mask.
    view.viewport = area.viewport;
    return view;
}

PieceOf<LinearLayout> AddScrollPlane(Node& viewport, float spacing, Insets padding) {
    const auto plane = Column(viewport, "ScrollPlane", spacing).Dock(Anchor::UpperCenter).FillWidth(0);
    plane->padding = padding;
    plane->childAlignment = Anchor::UpperCenter;
    plane.Add<SizeFitter>().fitHeight = true;
    return plane;
}

TextPiece AddCoinPrice(Node& button, int fontSize) {
    const auto face = Row(button, "Face", fontSize / 5.0f).Fill({0, 0, 0, 12});
    // Coin and gap follow the font size: at 64 the coin measures 73.6 and the gap 12.8.
    Art(face, "ImageGold", "coin").Size(fontSize * 1.15f);
    return Label(face, "TextPrice", style::caption).FontSize(fontSize);
}

}  // namespace Quillmoor::kit
