#pragma once

#include <span>
#include <string_view>

namespace Quillmoor {

/// Something that reads bytes from outside. `read` feeds it, uses the result as the game would,
/// and answers whether that result keeps the reader's promises. It needs a running engine.
struct Reader {
    std::string_view name;
    bool (*read)(std::string_view bytes);
};

std::span<const Reader> Readers();

}  // namespace Quillmoor
