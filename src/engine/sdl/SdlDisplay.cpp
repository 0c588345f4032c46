/*
 * Draws lists of textured triangles with SDL's renderer, either into the window (`Present`) or
 * into a texture that is read back as a bitmap (`Capture`). Both need a successful `Open` first.
 * They share `Draw`, which turns the view's coordinates into pixels and gets each batch's texture
 * from `Uploaded`. That keeps one SDL copy per texture and sends only the rows that have changed.
 */
#include "engine/sdl/SdlDisplay.h"

#include "base/Log.h"

namespace Quillmoor {
namespace {

std::shared_ptr<Display> OpenOffscreen() {
    // SDL reads the driver hint when video starts, which the constructor of `SdlDisplay` does, so
    // it has to come first. The override priority beats an environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto display = std::make_shared<SdlDisplay>();
    if (display->IsAvailable() && display->Open("", 16, 16, SDL_WINDOW_HIDDEN)) return display;
    Log::Error("Cannot draw: {}", SDL_GetError());
    return nullptr;
}

}  // namespace

std::shared_ptr<Display> Display::OpenHidden() {
    // Kept until the process ends: Mesa is slow to start, and leaks when it is shut down.
    static const auto& display = *std::make_unique<std::shared_ptr<Display>>(OpenOffscreen()).release();
    // A failed first attempt is kept too: later calls get the same null without another try.
    return display;
}

bool SdlDisplay::Open(const std::string& title, int width, int height, Uint32 windowFlags) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    ownWindow.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, windowFlags));
    if (!ownWindow) return false;
    const Uint32 sync = windowFlags & SDL_WINDOW_HIDDEN ? 0 : SDL_RENDERER_PRESENTVSYNC;
    renderer.reset(SDL_CreateRenderer(window(), -1, sync));
    if (!renderer) renderer.reset(SDL_CreateRenderer(window(), -1, SDL_RENDERER_SOFTWARE));
    return renderer != nullptr;
}

SDL_Rect SdlDisplay::Letterbox(Vec2 proportions) const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    // The tighter side decides. For 4:3 in 1600 by 900 pixels the factor is min(400, 300), which
    // gives 1200 by 900, with 200 pixels free on the left and right.
    const Vec2 size = proportions * std::min(width / proportions.x, height / proportions.y);
    // At least one pixel each way, because `Window::ToScreen` divides by these sizes.
    const int w = std::max(1, static_cast<int>(std::lround(size.x))),
              h = std::max(1, static_cast<int>(std::lround(size.y)));
    return {(width - w) / 2, (height - h) / 2, w, h};
}

float SdlDisplay::PixelDensity() const {
    int pixels = 1, units = 1;
    SDL_GetRendererOutputSize(renderer.get(), &pixels, nullptr);
    SDL_GetWindowSize(window(), &units, nullptr);
    // 2000 pixels across a window of 1000 units give 2.
    return static_cast<float>(pixels) / static_cast<float>(std::max(units, 1));
}

void SdlDisplay::Present(const DrawList& list) {
    Draw(list, Letterbox(list.view.Size()));
    SDL_RenderPresent(renderer.get());
}

std::optional<Bitmap> SdlDisplay::Capture(const DrawList& list, int width, int height) {
    const Sdl::Owned<SDL_Texture> target(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!target || SDL_SetRenderTarget(renderer.get(), target.get()) != 0) return {};
    Draw(list, {0, 0, width, height});
    Bitmap bitmap(width, height);
    // Has to happen while the texture is still the render target, since SDL reads from the current
    // one.
    const bool read =
        SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), width * 4) == 0;
    // Restored before either return, or the next `Present` would not reach the window.
    SDL_SetRenderTarget(renderer.get(), nullptr);
    if (!read) return {};
    return bitmap;
}

void SdlDisplay::Draw(const DrawList& list, const SDL_Rect& area) {
    // The keys are weak, so this cache keeps no texture alive; copies whose texture is gone are
    // dropped here.
    std::erase_if(uploads, [](const auto& upload) { return upload.first.expired(); });
    SDL_RenderSetViewport(renderer.get(), nullptr);
    SDL_SetRenderDrawColor(renderer.get(), list.background.r, list.background.g, list.background.b, 255);
    SDL_RenderClear(renderer.get());
    // Positions now count from the area's corner, so the vertices need no offset, and the bars
    // around it keep the background.
    SDL_RenderSetViewport(renderer.get(), &area);

    const Vec2 scale{area.w / list.view.Width(), area.h / list.view.Height()};
    vertices.clear();
    for (const auto& [position, color, uv] : list.vertices) {
        // The view's y points up and SDL's down. With a view from 0 to 10 on 500 pixels, y = 10
        // lands on 0 and y = 0 on 500. SDL refuses texture coordinates outside 0 to 1, hence the
        // clamping.
        vertices.push_back({{(position.x - list.view.min.x) * scale.x, (list.view.max.y - position.y) * scale.y},
                            {color.r, color.g, color.b, color.a},
                            {Clamp01(uv.x), Clamp01(uv.y)}});
    }
    for (const auto& batch : list.batches) {
        SDL_RenderGeometry(renderer.get(), Uploaded(batch.texture), vertices.data(), static_cast<int>(vertices.size()),
                           &list.indices[batch.firstIndex], batch.indexCount);
    }
}

SDL_Texture* SdlDisplay::Uploaded(const std::shared_ptr<Texture>& texture) {
    const Bitmap& bitmap = texture->bitmap;
    auto& upload = uploads[texture];
    // The end is exclusive: 3 and 7 mean the four rows 3 to 6. Read before the next line empties
    // the range.
    SDL_Rect stale{0, texture->firstStaleRow, bitmap.width, texture->endStaleRow - texture->firstStaleRow};
    texture->firstStaleRow = texture->endStaleRow = 0;
    if (!upload) {
        upload.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width,
                                       bitmap.height));
        SDL_SetTextureBlendMode(upload.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(upload.get(), SDL_ScaleModeLinear);
        // A new copy holds nothing yet, so it takes the whole bitmap whatever was marked.
        stale = {0, 0, bitmap.width, bitmap.height};
    }
    if (stale.h > 0) SDL_UpdateTexture(upload.get(), &stale, &bitmap.At(0, stale.y), bitmap.width * 4);
    return upload.get();
}

}  // namespace Quillmoor
