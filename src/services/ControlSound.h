/*
 * Gives the game a named call for each sound, backed by public clip paths that start out under
 * "Sounds/". The effects end in PlaySound, either directly, through PlaySoundAt for the selection
 * lists, or from the DropTiles routine, while the music has a call of its own. The switches are
 * not checked on the way, because muting is left to the audio engine.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Quillmoor {

/// Plays the music and every sound of the game, so that the player's two switches act everywhere.
/// A clip is a resource path.
class ControlSound : public Component {
public:
    using Clips = std::vector<std::string>;

    // Set in Awake after Init, so whoever finds it set finds the saved switches applied.
    static inline Ref<ControlSound> Instance;

    // The paths are ordinary members that are read at each call, so a changed one counts from the
    // next play.
    std::string clipMusic = "Sounds/Music";
    std::string clipTips = "Sounds/Tips";
    std::string clipComplete = "Sounds/Complete";
    std::string clipPageEnter = "Sounds/PageEnter";
    std::string clipPageEscape = "Sounds/PageEscape";
    std::string clipRight = "Sounds/Right";
    std::string clipMistake = "Sounds/Mistake";
    std::string clipBonusExist = "Sounds/BonusExist";
    std::string clipItemReset = "Sounds/ItemReset";
    std::string clipItemHint = "Sounds/ItemHint";
    std::string clipItemMagnifier = "Sounds/ItemMagnifier";
    std::string clipRandomJiggle = "Sounds/RandomJiggle";
    std::string clipAutoReset = "Sounds/AutoReset";
    std::string clipLevelProgress = "Sounds/LevelProgress";
    std::string clipLevelUp = "Sounds/LevelUp";
    std::string clipCongrats = "Sounds/Congrats";
    std::string clipBonusCollect = "Sounds/BonusCollect";
    std::string clipBonusReward = "Sounds/BonusReward";
    std::string clipRewardGold = "Sounds/RewardGold";
    std::string clipButtonClick = "Sounds/ButtonClick";
    std::string clipBonusFound = "Sounds/BonusFound";
    std::string clipBonusComplete = "Sounds/BonusComplete";
    // Numbered counts from 0, so these are "Sounds/TileDrop0" to "Sounds/TileDrop3", played in
    // this order.
    Clips clipsTileDrop = Numbered("Sounds/TileDrop", 4);
    // Ten clips serve selections of one to ten letters; a longer one repeats "Sounds/Select9".
    Clips clipsSelect = Numbered("Sounds/Select", 10);
    Clips clipsCancelSelect = Numbered("Sounds/CancelSelect", 10);

    /// Applies the saved switches.
    void Init();
    // True means not muted, whether or not music is playing at the moment.
    bool MusicEnable() const;
    bool SoundEnable() const;
    /// Both save the switch, and mute without stopping anything.
    void SetMusicEnable(bool isEnable);
    void SetSoundEnable(bool isEnable);

    /// Unless it is playing already.
    void PlayMusicMain();
    void PlaySound(std::string_view clip);
    /// A position outside the list plays its nearest end.
    void PlaySoundAt(const Clips& clips, int index);

    void PlayTips() { PlaySound(clipTips); }
    void PlayComplete() { PlaySound(clipComplete); }
    void PlayPageEnter() { PlaySound(clipPageEnter); }
    void PlayPageEscape() { PlaySound(clipPageEscape); }
    void PlayRight() { PlaySound(clipRight); }
    void PlayMistake() { PlaySound(clipMistake); }
    void PlayBonusExist() { PlaySound(clipBonusExist); }
    void PlayItemReset() { PlaySound(clipItemReset); }
    void PlayItemHint() { PlaySound(clipItemHint); }
    void PlayItemMagnifier() { PlaySound(clipItemMagnifier); }
    void PlayRandomJiggle() { PlaySound(clipRandomJiggle); }
    void PlayAutoReset() { PlaySound(clipAutoReset); }
    void PlayLevelProgress() { PlaySound(clipLevelProgress); }
    void PlayLevelUp() { PlaySound(clipLevelUp); }
    void PlayCongrats() { PlaySound(clipCongrats); }
    // Also follows PlayBonusFound by itself after 0.2 seconds, so calling both would play it
    // twice.
    void PlayBonusCollect() { PlaySound(clipBonusCollect); }
    // Likewise follows PlayBonusComplete after one second.
    void PlayBonusReward() { PlaySound(clipBonusReward); }
    void PlayRewardGold() { PlaySound(clipRewardGold); }
    void PlayClick() { PlaySound(clipButtonClick); }
    /// The selection has grown, or shrunk, to `index` letters.
    void PlaySelect(int index) { PlaySoundAt(clipsSelect, index - 1); }
    // Shrinking to 0 letters gives position -1, which PlaySoundAt raises to the first clip.
    void PlayCancelSelect(int index) { PlaySoundAt(clipsCancelSelect, index - 1); }
    void PlayBonusFound();
    void PlayBonusComplete();
    // DropTiles waits between its clips, so it is handed to Run and not called like the plain
    // sounds.
    void PlayTileDrop() { Run(DropTiles()); }

private:
    // Runs while the clip lists above are being initialized, so it must not depend on the object's
    // members.
    static Clips Numbered(std::string_view path, int count);

    void Awake() override;
    Routine DropTiles();
};

}  // namespace Quillmoor
