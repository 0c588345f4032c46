/*
 * Resolves clips to files and hands them to an optional speaker, while the playing and mute state
 * stays here. A new speaker and both mute setters go through ApplyVolumes, so a speaker that
 * arrives late still gets the current muting.
 */
#include "engine/audio/Audio.h"

#include "engine/assets/Resources.h"

namespace Quillmoor {

void Audio::SetSpeaker(std::unique_ptr<Speaker> newSpeaker) {
    speaker = std::move(newSpeaker);
    ApplyVolumes();
}

void Audio::PlayMusic(std::string_view clip) {
    const auto file = Resources::FileOf(clip);
    // Depends on the file alone, so a clip that is found counts as playing even without a speaker.
    musicPlaying = file.has_value();
    if (file && speaker) speaker->LoopMusic(*file);
}

void Audio::PlayEffect(std::string_view clip) {
    const auto file = Resources::FileOf(clip);
    if (!file || effectsMuted) return;
    if (speaker) speaker->PlayEffect(*file);
    onEffect.Raise(clip);
}

void Audio::MuteMusic(bool mute) {
    musicMuted = mute;
    ApplyVolumes();
}

void Audio::MuteEffects(bool mute) {
    effectsMuted = mute;
    ApplyVolumes();
}

void Audio::SetPaused(bool paused) {
    if (speaker) speaker->SetPaused(paused);
}

void Audio::ApplyVolumes() {
    constexpr float musicVolume = 0.55f;
    constexpr float effectsVolume = 0.8f;  // Leaves room for several at once.
    if (speaker) speaker->SetVolumes(musicMuted ? 0 : musicVolume, effectsMuted ? 0 : effectsVolume);
}

}  // namespace Quillmoor
