/*
 * Holds one checking function for each kind of outside data, behind a table of names. A function
 * parses the bytes, uses the result much as the game does, and answers whether the promises about
 * it hold. Refusing bad bytes is a valid outcome and counts as true; false means that a parser let
 * through something inconsistent.
 */
#include "readers/Readers.h"

#include <nlohmann/json.hpp>

#include "base/Disk.h"
#include "content/LevelDataParse.h"
#include "content/PictureData.h"
#include "engine/text/TextLayout.h"
#include "promo/PushConfig.h"
#include "rules/GameCore.h"
#include "strategy/ConfigOnlineParse.h"

namespace Quillmoor {
namespace {

bool ReadSnapshot(std::string_view bytes) {
    auto board = GameCore::FromJson(bytes);
    if (!board) return true;
    // The results are dropped on purpose: these calls check that an accepted board can be played
    // without a crash. The moves change the board, so the text written last describes the moved
    // board, and that must load again.
    board->GetHint();
    for (const Word& word : board->words) board->GetCanRemovePoints(word.no);
    board->GravityVerticalMove();
    board->GravityHorizontalMove();
    board->FindCanRemove();
    return GameCore::FromJson(board->ToJson()).has_value();
}

bool ReadLevelList(std::string_view bytes) {
    // Tries plain text, the editor's format and encrypted text, each with fresh data. The same
    // bytes go through the level parser and the verse parser.
    for (const auto& [decrypt, editor] : {std::pair{false, false}, {false, true}, {true, false}}) {
        GameLevelData data;
        LevelDataParse::WordsStringParse(bytes, data.tips, data.levelWords, decrypt, editor, editor);
        LevelDataParse::BibleTextParse(bytes, data.bibleTips, data.bibleTexts, data.bibleWords, decrypt);
        // These lists are read side by side by index, so a line that is dropped from one must be
        // dropped from the others too.
        if (data.tips.size() != data.levelWords.size() || data.bibleTips.size() != data.bibleWords.size() ||
            data.bibleTexts.size() != data.bibleWords.size()) {
            return false;
        }
    }
    return true;
}

bool ReadPictureData(std::string_view bytes) {
    const auto data = PictureDataMap::FromJson(bytes);
    // What was accepted must come back equal after being written and read again.
    return !data || PictureDataMap::FromJson(data->ToJson()) == data;
}

bool ReadRemoteConfiguration(std::string_view bytes) {
    const auto config = ConfigOnlineParse::Parse(bytes);
    ConfigOnlineParse::GetRemindTimes(config);
    ConfigOnlineParse::GetNewAppId(config);
    return config.is_object() || config.is_null();
}

bool ReadPromotion(std::string_view bytes) {
    const auto config = PushConfig::Parse(bytes);
    // Package names end up in file names, so a parsed list may hold plain names and nothing that
    // leads to another folder.
    return !config || std::ranges::all_of(config->PushList, Disk::IsPlainName, &PushItem::packageName);
}

bool ReadRichText(std::string_view bytes) {
    const ShapedText text(StyledText::Parse(bytes));
    const auto layout = TextLayout::Set(text, {.alignByGeometry = true, .bestFit = true}, Rect::Around({}, {200, 100}));
    // There must be one laid-out character for each letter. Adding both sizes tests them at once,
    // as an infinite or undefined part makes the sum not finite.
    return layout.characters.size() == text.Letters().size() && std::isfinite(layout.size.x + layout.size.y);
}

}  // namespace

std::span<const Reader> Readers() {
    // Static, because the returned span points into this table and outlives the call.
    static constexpr Reader all[] = {
        {"snapshot", ReadSnapshot},        {"level-list", ReadLevelList},
        {"picture-data", ReadPictureData}, {"remote-configuration", ReadRemoteConfiguration},
        {"promotion", ReadPromotion},      {"rich-text", ReadRichText}};
    return all;
}

}  // namespace Quillmoor
