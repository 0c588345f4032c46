#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/PerLaunch.h"
#include "config/LanguageInfo.h"
#include "config/ProductInfo.h"
#include "config/ThemeInfo.h"
#include "util/SerializationColor.h"

namespace Quillmoor {

/// One reward step of the daily challenge's month.
struct MonthCollectReward {
    /// As `collectStar`: every day of the month, however long it is.
    static constexpr int wholeMonth = 31;

    int collectStar = 0;
    int rewardCoin = 0;

    static void Fields(auto& self, auto field) {
        field("collectStar", self.collectStar);
        field("rewardCoin", self.rewardCoin);
    }
};

/// What is decided when the app is built: assets/config/game.json. The schema beside it explains each value.
struct GameConfig {
    static constexpr std::string_view resourcePath = "Config/GameConfig";

    struct General {
        std::string appName;
        int fps = 60;
        bool multiTouch = false;
        bool musicEnable = true;
        bool soundEnable = true;
        bool notificationsEnable = true;
        int chapterLevelCount = 10;

        static void Fields(auto& self, auto field) {
            field("appName", self.appName);
            field("fps", self.fps);
            field("multiTouch", self.multiTouch);
            field("musicEnable", self.musicEnable);
            field("soundEnable", self.soundEnable);
            field("notificationsEnable", self.notificationsEnable);
            field("chapterLevelCount", self.chapterLevelCount);
        }
    };

    struct Analytics {
        std::string iosKey;
        std::string androidKey;

        static void Fields(auto& self, auto field) {
            field("iosKey", self.iosKey);
            field("androidKey", self.androidKey);
        }
    };

    struct Game {
        int initialGold = 0;
        int initialItem = 0;
        int initialBonusWordNeed = 0;
        int initialBonusReward = 0;
        int MagnifierPrice = 0;
        int HintPrice = 0;
        int ShufflePrice = 0;
        std::vector<MonthCollectReward> dailyChallengeCollectReward;
        int challengeEnableLevel = 1;
        int bibleEnableLevel = 1;

        static void Fields(auto& self, auto field) {
            field("initialGold", self.initialGold);
            field("initialItem", self.initialItem);
            field("initialBonusWordNeed", self.initialBonusWordNeed);
            field("initialBonusReward", self.initialBonusReward);
            field("MagnifierPrice", self.MagnifierPrice);
            field("HintPrice", self.HintPrice);
            field("ShufflePrice", self.ShufflePrice);
            field("dailyChallengeCollectReward", self.dailyChallengeCollectReward);
            field("challengeEnableLevel", self.challengeEnableLevel);
            field("bibleEnableLevel", self.bibleEnableLevel);
        }
    };

    struct Localization {
        SystemLanguage defaultLanguage = SystemLanguage::English;
        std::vector<LanguageInfo> languages;

        /// Null for a language that is not listed.
        const LanguageInfo* Find(SystemLanguage language) const;

        static void Fields(auto& self, auto field) {
            field("defaultLanguage", self.defaultLanguage);
            field("languages", self.languages);
        }
    };

    struct Theme {
        int defaultTheme = 0;
        /// One for each sprite set.
        std::vector<SerializationColor> themeColors;
        std::vector<ThemeInfo> themeInfos;

        static void Fields(auto& self, auto field) {
            field("defaultTheme", self.defaultTheme);
            field("themeColors", self.themeColors);
            field("themeInfos", self.themeInfos);
        }
    };

    struct Purchase {
        std::vector<ProductInfo> productInfos;

        static void Fields(auto& self, auto field) { field("productInfos", self.productInfos); }
    };

    struct Ads {
        int EnableLevel = 1;
        int rewardVideoBonus = 0;

        static void Fields(auto& self, auto field) {
            field("EnableLevel", self.EnableLevel);
            field("rewardVideoBonus", self.rewardVideoBonus);
        }
    };

    General general;
    Analytics analytics;
    Game game;
    Localization localization;
    Theme theme;
    Purchase purchase;
    Ads ads;

    /// The configuration in force. `ControlConfig` fills it when it wakes, and nothing changes it afterwards.
    static GameConfig& Current() {
        static PerLaunch<GameConfig> current;
        return *current;
    }

    /// Also names and numbers the languages and the themes. Nothing for JSON of another shape.
    static std::optional<GameConfig> FromJson(std::string_view json);

    /// Where the sections contradict one another; the game relies on there being nothing to report.
    std::vector<std::string> Contradictions() const;

    static void Fields(auto& self, auto field) {
        field("general", self.general);
        field("analytics", self.analytics);
        field("game", self.game);
        field("localization", self.localization);
        field("theme", self.theme);
        field("purchase", self.purchase);
        field("ads", self.ads);
    }
};

}  // namespace Quillmoor
