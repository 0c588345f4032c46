/*
 * Applies the saved music and sound switches as mutes of the audio engine, which holds their live
 * state, and hands it the clips to play. Sounds that follow one another are made with delayed
 * calls or a coroutine.
 */
#include "services/ControlSound.h"

#include "config/GameConfig.h"
#include "engine/audio/Audio.h"
#include "save/DataManager.h"
#include "util/ExtensionMethods.h"

namespace Quillmoor {
namespace {

constexpr float bonusCollectDelay = 0.2f;
constexpr float bonusRewardDelay = 1.0f;
constexpr float tileDropInterval = 0.02f;
constexpr int tileDropRounds = 2;

}  // namespace

void ControlSound::Awake() {
    Init();
    Instance = this;
}

void ControlSound::Init() {
    const GameConfig::General& general = GameConfig::Current().general;
    // The setter saves as well as mutes, so whatever is loaded here, a default included, is
    // written back.
    SetMusicEnable(DataManager::LoadMusic(general.musicEnable));
    SetSoundEnable(DataManager::LoadSound(general.soundEnable));
}

bool ControlSound::MusicEnable() const {
    return !Audio::Current().IsMusicMuted();
}

bool ControlSound::SoundEnable() const {
    return !Audio::Current().AreEffectsMuted();
}

void ControlSound::SetMusicEnable(bool isEnable) {
    DataManager::SaveMusic(isEnable);
    Audio::Current().MuteMusic(!isEnable);
}

void ControlSound::SetSoundEnable(bool isEnable) {
    DataManager::SaveSound(isEnable);
    Audio::Current().MuteEffects(!isEnable);
}

void ControlSound::PlayMusicMain() {
    // A repeated call leaves the running music alone instead of starting it over.
    if (!Audio::Current().IsMusicPlaying()) Audio::Current().PlayMusic(clipMusic);
}

void ControlSound::PlaySound(std::string_view clip) {
    Audio::Current().PlayEffect(clip);
}

void ControlSound::PlaySoundAt(const Clips& clips, int index) {
    // With ten clips, index -1 plays the first and 12 the last. An empty list must be caught
    // beforehand, as the upper bound would be -1, below the lower one.
    if (!clips.empty()) PlaySound(clips[std::clamp(index, 0, static_cast<int>(clips.size()) - 1)]);
}

void ControlSound::PlayBonusFound() {
    PlaySound(clipBonusFound);
    ExtensionMethods::StartWaitAndDo(*this, bonusCollectDelay, [this] { PlayBonusCollect(); });
}

void ControlSound::PlayBonusComplete() {
    PlaySound(clipBonusComplete);
    ExtensionMethods::StartWaitAndDo(*this, bonusRewardDelay, [this] { PlayBonusReward(); });
}

Routine ControlSound::DropTiles() {
    // Two rounds of four clips, each followed by 0.02 seconds, make eight sounds in about 0.16
    // seconds.
    for (int round = 0; round < tileDropRounds; ++round) {
        for (const std::string& clip : clipsTileDrop) {
            PlaySound(clip);
            co_await Seconds(tileDropInterval);
        }
    }
}

ControlSound::Clips ControlSound::Numbered(std::string_view path, int count) {
    Clips clips;
    for (int number = 0; number < count; ++number) clips.push_back(fmt::format("{}{}", path, number));
    return clips;
}

}  // namespace Quillmoor
