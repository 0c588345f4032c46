#include "promo/DownloadedPicture.h"

#include <webp/decode.h>

namespace Quillmoor::DownloadedPicture {
namespace {

/// The signature, and the start of the header chunk that must follow it. The width and the height come next.
constexpr std::string_view pngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};

std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    for (const unsigned char byte : bytes) number = number << 8 | byte;
    return number;
}

/// Goes by the header, because a few bytes can unpack to gigabytes.
bool IsSmallEnough(std::string_view bytes) {
    if (bytes.size() > maxBytes) return false;
    if (bytes.starts_with(pngStart) && bytes.size() >= pngStart.size() + 8) {
        return BigEndian(bytes.substr(pngStart.size(), 4)) <= maxSide &&
               BigEndian(bytes.substr(pngStart.size() + 4, 4)) <= maxSide;
    }
    int width = 0, height = 0;
    return bytes.starts_with("RIFF") &&
           WebPGetInfo(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &width, &height) &&
           width <= maxSide && height <= maxSide;
}

}  // namespace

SpritePtr Decode(std::string name, std::string_view bytes) {
    auto bitmap = IsSmallEnough(bytes) ? DecodeImage(bytes) : std::nullopt;
    return bitmap ? Sprite::FromBitmap(std::move(name), std::move(*bitmap)) : nullptr;
}

}  // namespace Quillmoor::DownloadedPicture
