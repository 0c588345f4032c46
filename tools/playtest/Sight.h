#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Node.h"

/// What a person would see on the screen now.
namespace Quillmoor::playtest {

struct Seen {
    Node* node;
    /// The part of it that is on the screen, in the world.
    Rect bounds;
    /// As it reads, without its tags.
    std::optional<std::string> text;
    bool overflows = false;
    /// A button or the like, whether or not a tap would reach it.
    bool isControl = false;

    /// Whether a tap on its middle would reach a control that it is, is part of, or holds.
    bool IsTappable() const;
};

/// Back to front.
std::vector<Seen> ListVisible();
/// The topmost node with that name or text that shows anything.
std::optional<Seen> FindVisible(std::string_view nameOrText);
nlohmann::ordered_json DescribeVisible();

/// From the pixels of a screenshot, which count from its top left corner, into the world.
Vec2 FromPicture(Vec2 pixel);

}  // namespace Quillmoor::playtest
