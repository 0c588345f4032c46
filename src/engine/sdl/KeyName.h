#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quillmoor {

/// SDL's own name for the key called `name` in any case, as a window reports it; nothing for a name that SDL lacks.
std::optional<std::string> KeyName(std::string_view name);

}  // namespace Quillmoor
