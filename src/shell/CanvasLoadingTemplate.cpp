/*
 * Assembles the loading screen from a touch-blocking background, the logo prefab and a spinner,
 * and hands their nodes to CanvasLoading.
 */
#include "services/ImageTheme.h"
#include "services/look/Kit.h"
#include "shell/CanvasLoading.h"
#include "ui/chrome/LogoAnimation.h"

namespace Quillmoor {
namespace {

using namespace kit;

void BuildCanvasLoading(Node& root) {
    MakeLayer(root, style::order::loading);
    auto& screen = root.Add<CanvasLoading>();
    const auto background = Picture(root, "ImageBackground").Blocking();
    // The picture starts without a sprite; ImageTheme fills it with the theme's background, which
    // needs no name.
    background.Add<ImageTheme>().imageBackground = background;
    screen.rectBackground = background;
    screen.rectLogo = LogoAnimation::prefab.Instantiate(root);
    screen.rectLoading = Art(root, "ImageLoading", "spinner").Size(110).From(Anchor::LowerCenter, 0, 330);
}

}  // namespace

const Prefab CanvasLoading::prefab{"CanvasLoading", BuildCanvasLoading};

}  // namespace Quillmoor
