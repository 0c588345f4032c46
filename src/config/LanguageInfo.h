#pragma once

#include <string>
#include <vector>

#include "config/SystemLanguage.h"
#include "util/Vectors.h"

namespace Quillmoor {

/// One step of the swipe tutorial: the word that it shows, and where its message goes. (0, 0) is next to the word.
struct GuideMessageBoxPosition {
    std::string word;
    Vector2D position;

    static void Fields(auto& self, auto field) {
        field("word", self.word);
        field("position", self.position);
    }
};

/// One language that the game offers.
struct LanguageInfo {
    /// The progress rules count this many levels to a chapter, however the level list groups them.
    static constexpr int levelsPerChapter = 10;

    /// The name of `language`.
    std::string name;
    std::string twoLetterISORegionName;
    std::string localName;
    SystemLanguage language = SystemLanguage::English;
    /// The position in the configured list, and the number of the flag.
    int index = 0;
    int chapter = 0;
    int bibleChapter = 0;
    bool meanEnable = false;
    bool bibleEnable = false;
    /// The first word, the second word and the reversed word.
    std::vector<GuideMessageBoxPosition> guideMessageBoxPositions;

    static void Fields(auto& self, auto field) {
        field("twoLetterISORegionName", self.twoLetterISORegionName);
        field("localName", self.localName);
        field("language", self.language);
        field("chapter", self.chapter);
        field("bibleChapter", self.bibleChapter);
        field("meanEnable", self.meanEnable);
        field("bibleEnable", self.bibleEnable);
        field("guideMessageBoxPositions", self.guideMessageBoxPositions);
    }
};

}  // namespace Quillmoor
