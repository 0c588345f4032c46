#include <SDL_image.h>

#include "engine/render/Bitmap.h"
#include "engine/sdl/Handles.h"

#ifdef __SANITIZE_THREAD__
/// Surfaces share their pixel formats, under a spin lock inside SDL that the sanitizer cannot see.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libSDL2-2.0.so.0\n";
}
#endif

namespace Quillmoor {
namespace {

/// Left to itself, SDL_image starts a codec on first use, from whichever threads get there together.
void StartCodecs() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG | IMG_INIT_WEBP);
}

/// Runs one of SDL's picture writers on a stream that grows in memory.
template <class Writer>
std::string Encode(const Bitmap& bitmap, Writer write) {
    StartCodecs();
    std::string bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream.seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return std::ssize(*static_cast<std::string*>(self->hidden.unknown.data1));
    };
    const auto surface = Sdl::SurfaceOver(bitmap.pixels.data(), bitmap.width, bitmap.height);
    return surface && write(surface.get(), &stream) == 0 ? bytes : "";
}

}  // namespace

std::optional<Bitmap> DecodeImage(std::string_view bytes) {
    StartCodecs();
    const Sdl::Owned<SDL_RWops> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()) || IMG_isWEBP(stream.get()))) return {};
    const Sdl::Owned<SDL_Surface> decoded(IMG_Load_RW(stream.get(), 0));
    if (!decoded) return {};

    Bitmap bitmap(decoded->w, decoded->h);
    const auto target = Sdl::SurfaceOver(bitmap.pixels.data(), bitmap.width, bitmap.height);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (!target || SDL_BlitSurface(decoded.get(), nullptr, target.get(), nullptr) != 0) return {};
    return bitmap;
}

std::string EncodePng(const Bitmap& bitmap) {
    return Encode(bitmap, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string EncodeJpg(const Bitmap& bitmap, int quality) {
    return Encode(bitmap,
                  [&](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SaveJPG_RW(surface, stream, 0, quality); });
}

}  // namespace Quillmoor
