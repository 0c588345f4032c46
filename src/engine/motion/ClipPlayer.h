#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace Quillmoor {

/// A canned animation, defined by a template.
struct Clip {
    /// Seconds.
    float length = 0;
    /// Poses the nodes for a moment of the clip, from 0 to 1. It may touch the player's node and those below it.
    std::function<void(float)> pose;
    bool loop = false;
    float speed = 1;
};

/// Plays named clips, one at a time.
class ClipPlayer : public Component {
public:
    std::map<std::string, Clip, std::less<>> clips;
    /// Played whenever the component is enabled.
    std::string defaultClip;

    /// From its start, in place of whatever is playing.
    void Play(std::string_view name);
    /// Leaves the pose as it is.
    void Stop() { playing = false; }
    void Stop(std::string_view name);
    bool IsPlaying() const { return playing; }
    bool IsPlaying(std::string_view name) const { return playing && current == name; }
    /// The clip that is playing, or that was played last.
    const std::string& CurrentClip() const { return current; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::string current;
    float time = 0;
    bool playing = false;
};

}  // namespace Quillmoor
