#pragma once

#include "services/look/Kit.h"
#include "ui/GameCanvas.h"
#include "ui/chrome/ContentBannerMask.h"

namespace Quillmoor {

/// What the templates of the menu screens have in common.
namespace kit {

/// Of the cards in a list.
inline constexpr float cardWidth = 980;

/// Lets a screen's method answer one of its overlay's notifications.
template <class Screen>
void Answer(Event<>& notification, Screen& screen, void (Screen::*method)()) {
    notification.Subscribe(screen, [&screen, method] { (screen.*method)(); });
}

/// The place of a screen's title, in the top row.
NodePiece TitleSlot(Node& parent);
void AddTitle(Node& parent, std::string_view key);
/// A scroll view that fills a list area and ends above the banner. Its content is for the caller to add.
ScrollView& AddScrollView(ContentBannerMask& area);
/// A column that grows with its rows, as the content of a scroll view.
PieceOf<LinearLayout> AddScrollPlane(Node& viewport, float spacing, Insets padding);
/// A coin and the text "TextPrice", side by side on a button's face.
TextPiece AddCoinPrice(Node& button, int fontSize);

}  // namespace kit

}  // namespace Quillmoor
