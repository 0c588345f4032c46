/*
 * Assembles the dimming layer: a canvas with a group, and a black image filling it that passes
 * taps to BlackBackground.
 */
#include "services/look/Kit.h"
#include "shell/BlackBackground.h"

namespace Quillmoor {
namespace {

using namespace kit;

void BuildBlackBackground(Node& root) {
    auto& layer = root.Add<BlackBackground>();
    layer.group = MakeLayer(root, 0);
    // MakeLayer returns only the group, so the canvas it added is fetched from the node.
    layer.canvas = root.Get<Canvas>();
    layer.imageBlack = Solid(root, "ImageBlack", Color::Black()).Fill();
    Tappable(layer.imageBlack->node()).OnClick(layer, &BlackBackground::OnClickBackground)->transition =
        Button::Transition::None;
}

}  // namespace

const Prefab BlackBackground::prefab{"BlackBackground", BuildBlackBackground};

}  // namespace Quillmoor
