/*
 * Plays one looping piece of music and many short effects through SDL_mixer. Effects are loaded on
 * first use and kept by file name until the speaker goes. `OpenSpeaker` hands out a speaker only
 * if the device opened.
 */
#include "engine/sdl/SdlSpeaker.h"

#include <map>

#include <SDL_mixer.h>

#include "base/Log.h"
#include "engine/sdl/Handles.h"

namespace Quillmoor {
namespace {

class SdlSpeaker final : public Speaker {
public:
    SdlSpeaker() {
        isOpen = audio && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
        if (isOpen) Mix_AllocateChannels(channelCount);
    }

    ~SdlSpeaker() override {
        // Clips must be freed while the mixer is open. The audio subsystem, a member, stops only
        // after this body.
        music.reset();
        effects.clear();
        if (isOpen) Mix_CloseAudio();
    }

    bool IsOpen() const { return isOpen; }

    void LoopMusic(const std::string& file) override {
        // Replacing the music frees the old piece, which also stops it, so a file that fails to
        // load leaves silence.
        music.reset(Mix_LoadMUS(file.c_str()));
        if (!music || Mix_PlayMusic(music.get(), -1) != 0) Log::Warning("Cannot play {}: {}", file, Mix_GetError());
    }

    void PlayEffect(const std::string& file) override {
        // A failed load stays in the map as null, so the file is tried, and warned about, only
        // once.
        const auto [effect, isNew] = effects.try_emplace(file);
        if (isNew) effect->second.reset(Mix_LoadWAV(file.c_str()));
        if (effect->second) {
            // Takes any free channel; when all 32 are busy the effect is dropped.
            Mix_PlayChannel(-1, effect->second.get(), 0);
        } else if (isNew) {
            Log::Warning("Cannot play {}: {}", file, Mix_GetError());
        }
    }

    void SetVolumes(float musicVolume, float effectsVolume) override {
        // The mixer counts to 128, so 0.5 becomes 64.
        Mix_VolumeMusic(static_cast<int>(musicVolume * MIX_MAX_VOLUME));
        Mix_Volume(-1, static_cast<int>(effectsVolume * MIX_MAX_VOLUME));
    }

    void SetPaused(bool paused) override {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        paused ? Mix_Pause(-1) : Mix_Resume(-1);
    }

private:
    static constexpr int channelCount = 32;

    struct Releaser {
        void operator()(Mix_Music* clip) const { Mix_FreeMusic(clip); }
        void operator()(Mix_Chunk* clip) const { Mix_FreeChunk(clip); }
    };

    Sdl::Subsystem audio{SDL_INIT_AUDIO};
    bool isOpen = false;
    std::unique_ptr<Mix_Music, Releaser> music;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Releaser>> effects;
};

}  // namespace

std::unique_ptr<Speaker> OpenSpeaker() {
    auto speaker = std::make_unique<SdlSpeaker>();
    if (speaker->IsOpen()) return speaker;
    Log::Info("No sound device; playing in silence.");
    return nullptr;
}

}  // namespace Quillmoor
