#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/Geometry.h"
#include "config/SystemLanguage.h"

namespace Quillmoor {

/// Where the words of one language lie on one picture.
struct PictureData {
    /// The size of every level picture, in pixels.
    static constexpr int imageWidth = 640;
    static constexpr int imageHeight = 355;

    enum class WordType { Normal, Special };

    struct Position {
        int x = 0;
        int y = 0;

        Vec2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
        bool operator==(const Position&) const = default;

        static void Fields(auto& self, auto field) {
            field("x", self.x);
            field("y", self.y);
        }
    };

    struct WordData {
        /// The word's button, on the picture.
        Position body;
        /// The label, inside the button.
        Position word;
        WordType type = WordType::Normal;

        bool operator==(const WordData&) const = default;

        static void Fields(auto& self, auto field) {
            field("body", self.body);
            field("word", self.word);
            field("type", self.type);
        }
    };

    /// By the word in upper case.
    std::map<std::string, WordData, std::less<>> wordDatas;

    bool operator==(const PictureData&) const = default;

    static void Fields(auto& self, auto field) { field("wordDatas", self.wordDatas); }
};

inline EnumNames NamesOf(PictureData::WordType) {
    static constexpr std::string_view names[] = {"Normal", "Special"};
    return names;
}

/// The word positions of one picture in every language: the content of its data file.
struct PictureDataMap {
    std::map<SystemLanguage, PictureData> datas;

    static std::optional<PictureDataMap> FromJson(std::string_view json);
    std::string ToJson() const;

    bool operator==(const PictureDataMap&) const = default;

    static void Fields(auto& self, auto field) { field("datas", self.datas); }
};

}  // namespace Quillmoor
