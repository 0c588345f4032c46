#pragma once

#include "engine/motion/ClipPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Quillmoor {

/// The bubble that spells the run under the finger.
class ImageSelect : public Component {
public:
    Ref<Text> text;
    Ref<ClipPlayer> anim;
    Ref<CanvasGroup> group;

    ImageSelect& SetText(std::string_view s);
    ImageSelect& Show() { return Fade(true); }
    ImageSelect& Hide() { return Fade(false); }
    void PlayAnimationVibration() { anim->Play("Vibration"); }
    void PlayAnimationShake() { anim->Play("Shake"); }

    /// Hangs the bubble below an anchored height, and answers where praise goes below that.
    Vec2 PlaceUnder(float top, float scale);

private:
    ImageSelect& Fade(bool in);

    bool isShown = false;
};

}  // namespace Quillmoor
