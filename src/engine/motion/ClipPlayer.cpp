/*
 * Advances one named clip at a time and poses it by its share of time passed. Play poses the start
 * at once, and an unknown name leaves the current clip running.
 */
#include "engine/motion/ClipPlayer.h"

#include "base/Log.h"

namespace Quillmoor {

void ClipPlayer::Play(std::string_view name) {
    const auto clip = clips.find(name);
    if (clip == clips.end()) return Log::Warning("No clip {} on {}", name, node().Path());
    current = name;
    time = 0;
    playing = true;
    if (clip->second.pose) clip->second.pose(0);
}

void ClipPlayer::Stop(std::string_view name) {
    if (current == name) Stop();
}

void ClipPlayer::OnEnable() {
    if (!defaultClip.empty()) Play(defaultClip);
}

void ClipPlayer::Update() {
    if (!playing) return;
    // Play has found this name before, so the entry must stay in the map while it plays.
    const Clip& clip = clips.find(current)->second;
    time += GameTime::Delta() * clip.speed;
    if (clip.loop && clip.length > 0) time = std::fmod(time, clip.length);
    // A clip of zero length ends here and gets pose 1, which also avoids dividing by zero.
    playing = time < clip.length;
    if (clip.pose) clip.pose(playing ? time / clip.length : 1);
}

}  // namespace Quillmoor
