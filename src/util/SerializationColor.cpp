/*
 * Turns hexadecimal text into a colour and back, two digits a channel in the order r, g, b, a.
 */
#include "util/SerializationColor.h"

#include <charconv>

#include "base/Log.h"

namespace Quillmoor {

SerializationColor::SerializationColor(std::string_view text) {
    for (std::uint8_t* channel : {&r, &g, &b, &a}) {
        if (text.size() < 2) break;
        const char* end = text.data() + 2;
        // "1G" stores 1 but stops before the end, so the channel is put back to 255.
        if (std::from_chars(text.data(), end, *channel, 16).ptr != end) {
            Log::Error("Format doesn't match.");
            *channel = 255;
        }
        text.remove_prefix(2);
    }
}

std::string SerializationColor::ToString() const {
    return fmt::format("{:02X}{:02X}{:02X}", r, g, b) + (a == 255 ? "" : fmt::format("{:02X}", a));
}

}  // namespace Quillmoor
