#pragma once

#include <string_view>

/// Every name under which something is stored or packaged. Existing saves depend on them, odd spellings included.
namespace Quillmoor::FileManager {

/// Folders of the data folder. {0} is a day of the month.
namespace Directorys {
inline constexpr std::string_view dailyChallenge = "DailyChallenge";
inline constexpr std::string_view dailyChallengeData = "DailyChallenge_{0}";
inline constexpr std::string_view bibleMode = "BibleMode";
}  // namespace Directorys

/// Save files. Those that share their name with a preference are the old format, which only the migration reads.
namespace Files {
inline constexpr std::string_view unlock = "game_unlock.txt";
inline constexpr std::string_view gold = "game_gold.txt";
inline constexpr std::string_view reset = "game_reset.txt";
inline constexpr std::string_view hint = "game_hint.txt";
inline constexpr std::string_view magnifier = "game_magnifier.txt";
inline constexpr std::string_view music = "game_music.txt";
inline constexpr std::string_view sound = "game_sound.txt";
inline constexpr std::string_view complete = "game_complete.txt";
inline constexpr std::string_view ads = "game_ads.txt";
inline constexpr std::string_view dailyReward = "game_daily_reward.txt";
inline constexpr std::string_view hintWord = "game_hint_word.txt";
inline constexpr std::string_view firstLevel = "game_first_level_{0}.txt";
inline constexpr std::string_view language = "game_language.txt";
inline constexpr std::string_view bonusWords = "game_bonus_words.txt";
inline constexpr std::string_view bonusCount = "game_bonus_count.txt";
inline constexpr std::string_view bonusNeed = "game_bonus_need.txt";
inline constexpr std::string_view bonusGold = "game_bonus_gold.txt";
inline constexpr std::string_view gameData = "game_game_data.txt";
inline constexpr std::string_view gameLevel = "game_game_level.txt";
inline constexpr std::string_view gameComplete = "game_game_complete.txt";
inline constexpr std::string_view hintCount = "game_HintCount.txt";
inline constexpr std::string_view magnifiterCount = "game_MagnifiterCount.txt";
inline constexpr std::string_view magnifiterNo = "game_MagnifiterNo.txt";
inline constexpr std::string_view canvasOffset = "game_canvas_offset.txt";
inline constexpr std::string_view goldQuadPoint = "game_game_gold_quad_point.txt";
inline constexpr std::string_view challengeInfo = "game_challenge.txt";
inline constexpr std::string_view rate = "game_rate.txt";
}  // namespace Files

/// Folders of the packaged resources.
namespace Resource {
inline constexpr std::string_view localizations = "Localizations";
inline constexpr std::string_view localizationImages = "LocalizationImages";
inline constexpr std::string_view levels = "Levels";
inline constexpr std::string_view mean = "Mean";
inline constexpr std::string_view dict = "Dict";
inline constexpr std::string_view levelsPreset = "LevelsPreset";
inline constexpr std::string_view commonPrefabs = "Prefabs/Common";
inline constexpr std::string_view particlePrefabs = "Prefabs/Particle";
inline constexpr std::string_view canvasContentPrefabs = "Prefabs/CanvasContent";
inline constexpr std::string_view PopBoxPrefabs = "Prefabs/CanvasContent/PopBox";
inline constexpr std::string_view themesUI = "Themes/UI";
inline constexpr std::string_view themesBackground = "Themes/Backgrounds";
inline constexpr std::string_view pictureWebpData = "Pictures/Image";
inline constexpr std::string_view pictureLevelData = "Pictures/Data";
}  // namespace Resource

/// Preference keys, before a language or a mode is put in front.
namespace Prefs {
inline constexpr std::string_view transfer1 = "transfer1";
inline constexpr std::string_view transfer2 = "transfer2";
inline constexpr std::string_view unlock = "game_unlock";
inline constexpr std::string_view gold = "game_gold";
inline constexpr std::string_view reset = "game_reset";
inline constexpr std::string_view hint = "game_hint";
inline constexpr std::string_view magnifier = "game_magnifier";
inline constexpr std::string_view music = "game_music";
inline constexpr std::string_view sound = "game_sound";
inline constexpr std::string_view notifications = "game_notifications";
inline constexpr std::string_view complete = "game_complete";
inline constexpr std::string_view ads = "game_ads";
inline constexpr std::string_view dailyReward = "game_daily_reward";
inline constexpr std::string_view hintWord = "game_hint_word";
inline constexpr std::string_view firstOpen = "game_first_open";
inline constexpr std::string_view bonusCount = "game_bonus_count";
inline constexpr std::string_view bonusNeed = "game_bonus_need";
inline constexpr std::string_view bonusGold = "game_bonus_gold";
inline constexpr std::string_view currentTheme = "game_current_theme";
inline constexpr std::string_view themeUnlock = "game_theme_unlock";
inline constexpr std::string_view askMeans = "game_ask_means";
inline constexpr std::string_view guideWordDefinition = "game_guide_word_definition";
inline constexpr std::string_view monthCollect = "game_month_collect";
inline constexpr std::string_view configOnLineCache = "config_online_cache";
inline constexpr std::string_view firstPageLoading = "first_page_loading";
inline constexpr std::string_view firstPageGame = "first_page_game";
inline constexpr std::string_view firstInstallVersion = "first_install_version";
inline constexpr std::string_view guideInfo = "guide_info";
inline constexpr std::string_view bonusButtonGuide = "bonus_button_guide";
inline constexpr std::string_view gameItemEnable = "game_item_{0}_enable";
inline constexpr std::string_view userContrastInfo = "reward_contrast_info";
inline constexpr std::string_view challengeLevelUsed = "challenge_level_used";
inline constexpr std::string_view skipLevelButtonEnable = "skip_level_button_enable";
inline constexpr std::string_view levelPresetEnable = "level_preset_enable";
inline constexpr std::string_view updateRemindTimes = "update_remind_times";
inline constexpr std::string_view adjustInfo = "adjust_info";
}  // namespace Prefs

}  // namespace Quillmoor::FileManager
