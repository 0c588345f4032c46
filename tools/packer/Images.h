#pragma once

#include <optional>

#include "packer/Package.h"

namespace Quillmoor::Packer {

/// At the drawing's own size.
void SvgToPng(const Path& source, const Path& target);

/// A landscape, at the size of its cell on the themes screen.
void SvgToThumbnail(const Path& source, const Path& target);
/// At the size of a level picture.
void JpgToWebP(const Path& source, const Path& target);

/// The four numbers of the root element's `data-slice`, then those of its `data-pad`; nothing when it has neither.
/// Throws when one of them is not four numbers.
std::optional<std::string> BoxOf(std::string_view svg);

}  // namespace Quillmoor::Packer
