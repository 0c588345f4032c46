#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quillmoor {

/// With "=" padding and without line breaks.
std::string ToBase64(std::string_view bytes);
/// White space is ignored.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace Quillmoor
