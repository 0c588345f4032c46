/*
 * Turns bitmaps into sprites, renders a camera's view to a bitmap, lays one bitmap over another
 * and lists what lies at a scene element. The dialogs at the end open nothing: the message goes to
 * the log, and the other two answer with fixed values without reading their arguments.
 */
#include "editor/files/UtilityTools.h"

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/input/EventSystem.h"

namespace Quillmoor::LevelEditor::UtilityTools {
namespace {

Pixel Over(Pixel front, Pixel back) {
    const float frontShare = front.a / 255.0f, backShare = (1 - frontShare) * (back.a / 255.0f);
    const float alpha = frontShare + backShare;
    // Both pixels are fully transparent, and mix would divide by zero. Otherwise two pixels of
    // alpha 128 give shares of 0.502 and 0.25, so the result has alpha 192.
    if (alpha == 0) return {};
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lround(value)); };
    const auto mix = [&](float a, float b) { return byte((a * frontShare + b * backShare) / alpha); };
    return {mix(front.r, back.r), mix(front.g, back.g), mix(front.b, back.b), byte(alpha * 255)};
}

}  // namespace

SpritePtr ConvertToSprite(const Bitmap& texture) {
    return Sprite::FromBitmap("picture", texture);
}

std::optional<Bitmap> Capture(CaptureCamera& camera, Vec2 captureSize, int width, int height) {
    // Only captureSize.x counts; the height follows from the output's shape. With 10 units and 800
    // by 600 pixels the half height is 3.75, so the view is 10 by 7.5.
    camera.orthographicSize = captureSize.x * height / (2 * width);
    const Rect view = Rect::Around(camera.node().WorldPosition(), {captureSize.x, 2 * camera.orthographicSize});
    return Engine::Current().Capture(view, width, height, &camera.node());
}

void AddBackground(Bitmap& texture, const Bitmap& background) {
    // Pixels are paired by index, so rows line up only when both bitmaps have the same width.
    const std::size_t count = std::min(texture.pixels.size(), background.pixels.size());
    for (std::size_t i = 0; i < count; ++i) texture.pixels[i] = Over(texture.pixels[i], background.pixels[i]);
}

std::vector<Node*> GetRaycastList(const Node& element, PointerEvent& event) {
    event.position = element.WorldPosition();
    return EventSystem::Current().RaycastAll(event.position);
}

std::string SelectFile() {
    return "";
}

void ShowMessageBox(std::string_view message) {
    Log::Info("{}", message);
}

DialogResult ShowDialogComplex(std::string_view, std::string_view, int) {
    return DialogResult::Cancel;
}

}  // namespace Quillmoor::LevelEditor::UtilityTools
