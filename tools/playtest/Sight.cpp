/*
 * Works out what can be seen by going through the scene's graphics in drawing order and dropping
 * what is off the screen, faded or shrunk away. The search by name and the JSON description both
 * start from that list, which is built anew on each call. Its entries point to live nodes, so they
 * should be used before the scene changes. Screenshot pixels count downwards from the top and
 * camera pixels upwards, so both conversions flip the height.
 */
#include "playtest/Sight.h"

#include <nlohmann/json.hpp>

#include "base/Unicode.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillmoor::playtest {
namespace {

/// Things are put away by fading or shrinking them to almost nothing.
constexpr float faintest = 0.02f;
constexpr float tiniest = 0.03f;

std::optional<Seen> Look(const Placement& placed) {
    Node& node = placed.graphic->node();
    // Cut to the view, so the middle of a node that is half outside still lies on the screen.
    Seen seen{.node = &node, .bounds = placed.Bounds().Intersection(Camera::Current().View())};
    if (seen.bounds.IsEmpty() || placed.alpha < faintest || placed.transform.xAxis.Length() < tiniest) return {};
    seen.isControl = node.Get<PressHandler>() != nullptr;

    // The two opacities multiply: 0.1 and 0.1 make 0.01, which is too faint.
    bool showsSomething = placed.alpha * placed.graphic->color.a >= faintest;
    if (auto* text = node.Get<Text>()) {
        seen.text = text->format.richText ? ToUtf8(StyledText::Parse(text->text).letters) : text->text;
        seen.overflows = text->Layout().overflows;
        showsSomething &= !text->text.empty();
    } else if (const auto* image = node.Get<Image>()) {
        showsSomething &= image->sprite != nullptr;
    }
    // A control counts even when it draws nothing, since it can still take a tap.
    return showsSomething || seen.isControl ? std::optional(seen) : std::nullopt;
}

Vec2 ToPicture(Vec2 point) {
    const Camera& camera = Camera::Current();
    const Vec2 pixel = camera.WorldToScreen(point);
    // On a screen 800 pixels high, 100 from the bottom becomes 700 from the top.
    return {pixel.x, camera.ScreenSize().y - pixel.y};
}

}  // namespace

bool Seen::IsTappable() const {
    const Node* target = EventSystem::Current().TapTargetAt(bounds.Center());
    return target && (node->IsInside(*target) || target->IsInside(*node));
}

std::vector<Seen> ListVisible() {
    std::vector<Seen> all;
    DrawOrder order;
    for (const Placement& placed : order.Collect(Scene::Top(), DrawOrder::Purpose::Drawing)) {
        if (auto seen = Look(placed)) all.push_back(std::move(*seen));
    }
    return all;
}

std::optional<Seen> FindVisible(std::string_view nameOrText) {
    const auto all = ListVisible();
    for (auto seen = all.rbegin(); seen != all.rend(); ++seen) {
        if (seen->text == nameOrText) return *seen;
        // A visible child also leads to its named parents, so a button can be found through its
        // label.
        for (Node* node = seen->node; node; node = node->Parent()) {
            if (node->name != nameOrText) continue;
            const auto own = std::ranges::find(all, node, &Seen::node);
            // A parent that is not in the list itself gets only its bounds, with no text and no
            // control mark.
            return own != all.end() ? *own : Seen{node, node->WorldBounds().Intersection(Camera::Current().View())};
        }
    }
    return {};
}

nlohmann::ordered_json DescribeVisible() {
    auto nodes = nlohmann::ordered_json::array();
    for (const Seen& seen : ListVisible()) {
        // The world's y axis points up, so the top left corner has the smallest x and the largest
        // y.
        const Vec2 corner = ToPicture({seen.bounds.min.x, seen.bounds.max.y});
        const Vec2 size = seen.bounds.Size() * Camera::Current().PixelsPerUnit();
        auto& entry = nodes.emplace_back();
        entry["path"] = seen.node->Path();
        entry["rect"] = {std::lround(corner.x), std::lround(corner.y), std::lround(size.x), std::lround(size.y)};
        // Null means that the node has no text at all, unlike an empty string.
        entry["text"] = seen.text ? nlohmann::ordered_json(*seen.text) : nullptr;
        entry["tappable"] = seen.IsTappable();
        if (seen.overflows) entry["overflow"] = true;
    }
    return nodes;
}

Vec2 FromPicture(Vec2 pixel) {
    const Camera& camera = Camera::Current();
    return camera.ScreenToWorld({pixel.x, camera.ScreenSize().y - pixel.y});
}

}  // namespace Quillmoor::playtest
