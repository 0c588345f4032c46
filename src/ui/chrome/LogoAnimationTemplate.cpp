/*
 * Lays the logo out as two rows of tiles and gives each tile its own clips. `AddWord` appends to
 * one shared list, so the jump runs through the first word and on into the second.
 */
#include "engine/motion/Ease.h"
#include "services/look/Kit.h"
#include "ui/chrome/LogoAnimation.h"

namespace Quillmoor {
namespace {

using namespace kit;

constexpr float tileSize = 142;

void AddWord(LogoAnimation& logo, std::string_view word, float y, std::string_view sprite, Color ink) {
    for (std::size_t i = 0; i < word.size(); ++i) {
        // Centres the row on 0 with a gap of 2: five letters stand at -288, -144, 0, 144 and 288,
        // four at -216, -72, 72 and 216.
        const float x = (i - (word.size() - 1) / 2.0f) * (tileSize + 2);
        // Counts the tiles of both words, so the tilt keeps alternating across the rows.
        const float tilt = logo.letterAnimators.size() % 2 == 0 ? 3.5f : -3;
        const auto tile = Themed(logo.node(), "Letter", sprite).Size(tileSize).At(x, y).Rotate(tilt);
        Label(tile, "Text", {.size = 96, .color = ink}).Literal(word.substr(i, 1)).Fill().At(0, 5);

        auto& animator = tile.Add<Animator>();
        // Sets the height from the row's own `y` instead of adding to the current one, so repeated
        // jumps cannot drift.
        const auto lift = [&node = tile.node(), y](float height) { node.anchoredPosition.y = y + height; };
        animator.clips["Idle"] = {.pose = [lift](float) { lift(0); }};
        // A parabola: 0 at t = 0 and t = 1, and 40 at t = 0.5.
        animator.clips["Jump"] = {.length = 0.45f, .pose = [lift](float t) { lift(160 * t * (1 - t)); }};
        animator.transitions = {{.from = "Jump", .to = "Idle"}};
        logo.letterAnimators.push_back(animator);
    }
}

void BuildLogo(Node& root) {
    auto& logo = Shape(root).Size(720, 300).Add<LogoAnimation>();
    AddWord(logo, "QUILL", 76, "tile", style::ink);
    AddWord(logo, "MOOR", -76, "tile_selected", style::white);
}

}  // namespace

const Prefab LogoAnimation::prefab{"Logo", BuildLogo};

}  // namespace Quillmoor
