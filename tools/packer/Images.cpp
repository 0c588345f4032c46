/*
 * Converts drawings and photos into the packaged image formats and reads layout numbers from SVG
 * text. Drawings go through the external program rsvg-convert; photos are decoded with SDL, then
 * scaled and encoded with libwebp in memory. Failures leave as std::runtime_error with a short
 * reason.
 */
#include "packer/Images.h"

#include <algorithm>
#include <memory>

#include <SDL_image.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <webp/encode.h>

#include "base/Strings.h"
#include "content/PictureData.h"

namespace Quillmoor::Packer {
namespace {

constexpr float webPQuality = 90;
constexpr float thumbnailZoom = 0.275f;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface LoadRgb(const Path& source) {
    // Initialising is the one part of decoding that is not safe on several threads at once.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    const Surface loaded(IMG_Load(source.c_str()), SDL_FreeSurface);
    Surface rgb(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0) : nullptr, SDL_FreeSurface);
    if (rgb) return rgb;

    // Copied before the cleanup below, which frees the storage that the error text lives in.
    const std::string reason = SDL_GetError();
    // SDL frees a thread's error text only for the threads that it started itself.
    SDL_TLSCleanup();
    throw std::runtime_error("not a picture: " + reason);
}

// The encoder hands over its output in chunks, with the target string in custom_ptr. Returning 0
// would make it abort.
int AppendToString(const std::uint8_t* data, std::size_t size, const WebPPicture* picture) {
    static_cast<std::string*>(picture->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
    return 1;
}

// Returns nothing when the attribute is absent and throws when it is malformed. The character
// after "=" is taken as the quote: data-pad="1 2  3 4" splits into an empty piece, the numbers and
// the rest, and comes back as "1 2 3 4". Fewer than three pieces mean that the closing quote is
// missing.
std::optional<std::string> FourNumbers(std::string_view tag, std::string_view attribute) {
    const auto at = tag.find(fmt::format("{}=", attribute));
    if (at == tag.npos) return {};
    const std::string_view quoted = tag.substr(at + attribute.size() + 1);
    const auto pieces = Split(quoted, quoted.substr(0, 1));
    const auto numbers = Split(pieces.size() > 2 ? pieces[1] : "", " ", EmptyPieces::Drop);
    if (numbers.size() != 4 || !std::ranges::all_of(numbers, [](auto text) { return ParseFloat(text).has_value(); })) {
        throw std::runtime_error(fmt::format("{} needs four numbers", attribute));
    }
    return fmt::format("{} {} {} {}", numbers[0], numbers[1], numbers[2], numbers[3]);
}

void Rasterize(const Path& source, const Path& target, float zoom) {
    std::string words[] = {"rsvg-convert", fmt::format("--zoom={}", zoom), "--output", absolute(target),
                           absolute(source)};
    // The pointers lead into `words`, which must outlive the call, and the list has to end with a
    // null pointer.
    char* arguments[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data(), words[4].data(), nullptr};
    pid_t child = 0;
    int status = 0;
    // The wait runs only if the start succeeded. A status other than 0 covers both a failing exit
    // code and a death by signal.
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments, environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error("rsvg-convert failed");
    }
}

}  // namespace

void SvgToPng(const Path& source, const Path& target) {
    Rasterize(source, target, 1);
}

void SvgToThumbnail(const Path& source, const Path& target) {
    Rasterize(source, target, thumbnailZoom);
}

void JpgToWebP(const Path& source, const Path& target) {
    const Surface rgb = LoadRgb(source);
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigPreset(&config, WEBP_PRESET_DRAWING, webPQuality) || !WebPPictureInit(&picture)) {
        throw std::runtime_error("the WebP library has the wrong version");
    }
    // Frees the buffers that import and rescaling allocate inside the picture, also when a later
    // step throws.
    const std::unique_ptr<WebPPicture, decltype(&WebPPictureFree)> owner(&picture, WebPPictureFree);
    std::string bytes;
    picture.use_argb = 1;
    picture.width = rgb->w;
    picture.height = rgb->h;
    picture.writer = AppendToString;
    picture.custom_ptr = &bytes;

    // The steps below run in order and stop at the first failure. Rescaling is skipped for a
    // picture that already has the right size.
    const bool fits = rgb->w == PictureData::imageWidth && rgb->h == PictureData::imageHeight;
    if (!WebPPictureImportRGB(&picture, static_cast<const std::uint8_t*>(rgb->pixels), rgb->pitch) ||
        (!fits && !WebPPictureRescale(&picture, PictureData::imageWidth, PictureData::imageHeight)) ||
        !WebPEncode(&config, &picture)) {
        throw std::runtime_error("cannot be encoded as WebP");
    }
    // Written only after the encoding has succeeded, so a failure leaves no partial target.
    WriteFile(target, bytes);
}

std::optional<std::string> BoxOf(std::string_view svg) {
    // Skips whatever precedes the root element; without one the view becomes empty and the result
    // is nothing. A root with only a slice of "1 2 3 4" gives "1 2 3 4 0 0 0 0".
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    const std::string_view root = svg.substr(0, svg.find('>'));
    const auto slice = FourNumbers(root, "data-slice");
    const auto pad = FourNumbers(root, "data-pad");
    if (!slice && !pad) return {};
    return slice.value_or("0 0 0 0") + " " + pad.value_or("0 0 0 0");
}

}  // namespace Quillmoor::Packer
