#pragma once

#include <memory>
#include <string>

#include "base/Event.h"
#include "engine/Ambient.h"

namespace Quillmoor {

/// What turns sound files into sound.
class Speaker {
public:
    virtual ~Speaker() = default;

    virtual void LoopMusic(const std::string& file) = 0;
    virtual void PlayEffect(const std::string& file) = 0;
    virtual void SetVolumes(float music, float effects) = 0;
    virtual void SetPaused(bool paused) = 0;
};

/// One looping music source and one source of overlapping effects. Clips are named by their resource path.
/// Without a speaker everything goes on as usual, in silence.
class Audio : public Ambient<Audio> {
public:
    /// Raised with the clip of every effect that is played unmuted.
    Event<std::string_view> onEffect;

    void SetSpeaker(std::unique_ptr<Speaker> newSpeaker);

    /// From its start.
    void PlayMusic(std::string_view clip);
    bool IsMusicPlaying() const { return musicPlaying; }
    void PlayEffect(std::string_view clip);

    /// Muting stops nothing, and silences what is already playing too.
    void MuteMusic(bool mute);
    void MuteEffects(bool mute);
    bool IsMusicMuted() const { return musicMuted; }
    bool AreEffectsMuted() const { return effectsMuted; }

    void SetPaused(bool paused);

private:
    void ApplyVolumes();

    std::unique_ptr<Speaker> speaker;
    bool musicPlaying = false;
    bool musicMuted = false;
    bool effectsMuted = false;
};

}  // namespace Quillmoor
