/*
 * Shows one message at a time for about 2.4 seconds: 0.2 to fade in, 2 to be read and 0.2 to fade
 * out.
 */
#include "apps/Toast.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Scene.h"

namespace Quillmoor {
namespace {

constexpr float fadeTime = 0.2f;
constexpr float holdTime = 2;

}  // namespace

void Toast::Show(const std::string& message) {
    if (shown) shown->node().Destroy();
    shown = prefab.Instantiate<Toast>(Scene::SystemLayer());
    shown->text->text = message;
    shown->Run(shown->FadeInAndOut());
}

Routine Toast::FadeInAndOut() {
    // Starts out transparent, so that the text does not flash up before the fade.
    group->alpha = 0;
    co_await FadeTo(*group, 1, fadeTime);
    co_await Seconds(holdTime);
    co_await FadeTo(*group, 0, fadeTime);
    node().Destroy();
}

}  // namespace Quillmoor
