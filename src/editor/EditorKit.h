#pragma once

#include "engine/ui/Toggle.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "services/look/Kit.h"

/// The game's stock pieces at the size of a desktop tool, and the controls that only the editor has.
namespace Quillmoor::kit {

/// The page between the top bar and the tool bar.
inline constexpr Vec2 stageSize{1872, 756};
inline constexpr float stageHeight = 40;
/// The tool bar and, above it, the picture.
inline constexpr float leftWidth = 1316;
inline constexpr float gap = 18;
inline constexpr float bottomHeight = 166;
inline constexpr float controlHeight = 58;

inline constexpr style::TextStyle toolText{.size = 28, .color = style::ink};
inline constexpr style::TextStyle toolHint{.size = 24, .color = style::softInk};

/// A cream plate with a low lip.
ImagePiece Card(Node& parent, std::string_view name);
/// An empty node over the stage.
NodePiece Stage(Node& page);
/// The card at the bottom left, as a column for rows of controls.
NodePiece ToolBar(Node& page);
/// A left-aligned row of controls.
PieceOf<LinearLayout> ToolRow(Node& parent, std::string_view name);

/// In a row: as wide as its text.
TextPiece Hint(Node& row, std::string_view name, std::string_view text);
void Spacer(Node& row, float width);
ButtonPiece ToolButton(Node& parent, std::string_view name, std::string_view caption, Tone tone = Tone::Secondary);
PieceOf<Dropdown> ToolDropdown(Node& parent, std::string_view name, float width);
PieceOf<TextField> NumberField(Node& parent, std::string_view name, std::string_view placeholder);
PieceOf<Slider> ToolSlider(Node& parent, std::string_view name, Color track, Color knob);
/// An icon that lights up while it is on.
PieceOf<Toggle> IconToggle(Node& parent, std::string_view name, std::string_view icon);

}  // namespace Quillmoor::kit
