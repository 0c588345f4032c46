#include "device/desktop/DemoLook.h"

#include <fmt/core.h>

#include "engine/assets/Resources.h"
#include "engine/ui/Text.h"

namespace Quillmoor::demo {

Node& Child(Node& parent, std::string_view name, Vec2 position, Vec2 size) {
    Node& child = parent.AddChild(name);
    child.anchoredPosition = position;
    child.sizeDelta = size;
    return child;
}

Image& Plate(Node& node, Color color, float cornerRadius) {
    auto& image = node.Add<Image>();
    image.sprite = Sprite::Solid();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}

void Glyph(Node& parent, std::string_view icon, float size, Color color) {
    // The icon gets a square child of its own, so the parent's components stay as they are; `Line`
    // instead adds its text to the very node it is given.
    auto& image = Child(parent, "Icon", {}, {size, size}).Add<Image>();
    image.sprite = Resources::LoadSprite(fmt::format("Icons/{}", icon));
    image.color = color;
}

void Line(Node& node, std::string_view words, int fontSize, Color color) {
    auto& text = node.Add<Text>();
    text.text = words;
    text.format.fontSize = fontSize;
    text.color = color;
}

}  // namespace Quillmoor::demo
