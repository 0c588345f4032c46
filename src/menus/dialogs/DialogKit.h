#pragma once

#include "services/look/Kit.h"
#include "ui/popup/PopBoxAnimation.h"
#include "ui/popup/PopBoxContent.h"

/// What the dialogs' templates share.
namespace Quillmoor::kit {

inline constexpr float dialogWidth = PopBoxContent::width - PopBoxContent::contentMargin.Total().x;
/// How far each of two buttons stands from the middle.
inline constexpr float buttonPairX = 200;

template <class Dialog>
Dialog& MakeDialog(Node& root, std::string_view titleKey, float height) {
    auto& dialog = root.Add<Dialog>();
    dialog.titleKey = titleKey;
    dialog.boxHeight = height;
    return dialog;
}

/// The place of a text that spans the dialog, with its top so far below the content's.
inline NodePiece TextSlot(Node& root, std::string_view name, float top, float height) {
    return Box(root, name).Size(dialogWidth, height).From(Anchor::UpperCenter, 0, -top - height / 2);
}

/// The place of a button in the bottom row.
inline NodePiece ButtonSlot(Node& root, std::string_view name, float x = 0) {
    return Box(root, name).Size(368, 136).From(Anchor::LowerCenter, x, 76);
}

/// A piece that grows in once the dialog has opened.
template <class Piece>
Piece Popping(Piece piece) {
    piece.template Add<Animation::PopBoxAnimation>().SetScaleNormal().initOnAwake = true;
    return piece;
}

/// A piece whose entrance the dialog chooses.
template <class Piece>
Piece Animated(Piece piece) {
    piece.template Add<Animation::PopBoxAnimation>().SetScaleNormal();
    return piece;
}

/// A picture before golden rays.
inline ImagePiece Showpiece(Node& root, std::string_view sprite, float top, float size) {
    const float y = -top - size / 2;
    Art(root, "ImageRays", "rays").Tint(style::gold.WithAlpha(0.55f)).Size(size * 1.7f).From(Anchor::UpperCenter, 0, y);
    return Art(root, "ImageShow", sprite).Size(size).From(Anchor::UpperCenter, 0, y);
}

}  // namespace Quillmoor::kit
