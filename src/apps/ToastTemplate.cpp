/*
 * Builds the prefab that `Toast::Show` instantiates: a dark pill near the bottom of the screen,
 * with text that wraps inside it.
 */
#include "apps/Toast.h"
#include "services/look/Kit.h"

namespace Quillmoor {
namespace {

using namespace kit;

void BuildToast(Node& root) {
    auto& toast = Shape(root).Size(920, 110).From(Anchor::LowerCenter, 0, 360).Add<Toast>();
    // The group sits on the root, so one alpha fades plate and text together.
    toast.group = root.Add<CanvasGroup>();
    Pill(root, "Plate", Color::Black().WithAlpha(0.8f)).Fill();
    toast.text = Label(root, "Text", style::caption).FontSize(40).Fill({44, 8, 44, 8}).Wrap();
}

}  // namespace

const Prefab Toast::prefab{"Toast", BuildToast};

}  // namespace Quillmoor
