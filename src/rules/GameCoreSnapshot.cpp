/*
 * Turns a board into JSON text and back, and checks that a board read back is consistent.
 * Overloads of Write nest from the board down to the cell, and the Read overloads mirror them,
 * throwing on a wrong shape. FromJsonUnchecked turns those exceptions into an empty result, and
 * FromJson also asks IsSound. The order of the checks there matters: the identity check indexes by
 * word numbers that the word check has already proved to be in range.
 */
#include <climits>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "base/Unicode.h"
#include "rules/GameCore.h"

namespace Quillmoor {
namespace {

using Json = nlohmann::ordered_json;

Json Write(Point point) {
    return {{"i", point.i}, {"j", point.j}};
}

Json Write(const Word& word) {
    return {{"word", ToUtf8(word.word)}, {"no", word.no}};
}

// IsEmpty is written for the reader of the text only; Read works it out again from c.
Json Write(const Status& cell) {
    return {{"c", ToUtf8(cell.c)}, {"no", cell.no}, {"l", cell.l}, {"IsEmpty", cell.IsEmpty()}};
}

template <class T>
Json Write(const std::vector<T>& items) {
    Json array = Json::array();
    for (const T& item : items) array.push_back(Write(item));
    return array;
}

// An unset value becomes null, which ReadBoard skips, so the field stays as it was constructed.
template <class T>
Json Write(const std::optional<T>& value) {
    return value ? Write(*value) : Json();
}

Json Write(const Grid& grid) {
    Json rows = Json::array();
    for (int i = 0; i < grid.Height(); ++i) rows.push_back(Write(std::vector(grid.Row(i).begin(), grid.Row(i).end())));
    return rows;
}

void Require(bool condition) {
    if (!condition) throw std::invalid_argument("malformed board");
}

void Read(const Json& json, int& number) {
    // The range is tested as a double before the narrowing, since get would convert 2147483648
    // without complaint. Fractions and booleans fail the integer test.
    Require(json.is_number_integer() && json.get<double>() >= INT_MIN && json.get<double>() <= INT_MAX);
    number = json.get<int>();
}

void Read(const Json& json, Point& point) {
    Read(json.at("i"), point.i);
    Read(json.at("j"), point.j);
}

void Read(const Json& json, Word& word) {
    word.word = ToUtf16(json.at("word").get<std::string>());
    Read(json.at("no"), word.no);
}

void Read(const Json& json, Status& cell) {
    const std::u16string letter = ToUtf16(json.at("c").get<std::string>());
    Require(letter.size() == 1);
    cell.c = letter[0];
    // An empty cell keeps the default no and l whatever the text says, so it equals
    // Status::GetEmpty(), which HasSoundIdentities relies on.
    if (cell.IsEmpty()) return;
    Read(json.at("no"), cell.no);
    Read(json.at("l"), cell.l);
}

template <class T>
void Read(const Json& json, std::vector<T>& items) {
    Require(json.is_array());
    items.clear();
    for (const Json& item : json) Read(item, items.emplace_back());
}

template <class T>
void Read(const Json& json, std::optional<T>& value) {
    Read(json, value.emplace());
}

void Read(const Json& json, Grid& grid) {
    // The rows are gathered first because a Grid needs its width up front and the text may hold
    // rows of unequal length. An empty array gives a grid of 0 by 0.
    std::vector<std::vector<Status>> rows;
    Read(json, rows);
    const std::size_t width = rows.empty() ? 0 : rows[0].size();
    for (const auto& row : rows) Require(row.size() == width);

    grid = Grid(static_cast<int>(width), static_cast<int>(rows.size()));
    auto cell = grid.begin();
    // The output position carries on from row to row, matching the grid's row order: two rows of 3
    // fill cells 0 to 2, then 3 to 5.
    for (const auto& row : rows) cell = std::ranges::copy(row, cell).out;
}

GameCore ReadBoard(const Json& json) {
    Grid grid;
    std::vector<Word> words;
    // Both of these members are required, and at() throws without them. The ones below may be
    // absent or null.
    Read(json.at("data"), grid);
    Read(json.at("words"), words);
    GameCore board(std::move(grid), std::move(words), 0);

    const auto readIfPresent = [&](const char* name, auto& field) {
        const auto member = json.find(name);
        if (member != json.end() && !member->is_null()) Read(*member, field);
    };
    readIfPresent("dataWidth", board.dataWidth);
    readIfPresent("dataHeight", board.dataHeight);
    readIfPresent("wordsCount", board.wordsCount);
    readIfPresent("points", board.points);
    readIfPresent("start", board.start);
    readIfPresent("end", board.end);
    readIfPresent("wordDatas", board.wordDatas);
    readIfPresent("level", board.level);
    readIfPresent("crossPoint", board.crossPoint);
    readIfPresent("countLenth", board.countLenth);
    // The saved sizes may have replaced the constructed ones, so they must still agree with the
    // grid.
    Require(board.dataWidth == board.data.Width() && board.dataHeight == board.data.Height());
    return board;
}

// As many distinct numbers as words, all from 0 up to the count, means that no number is missing:
// 2, 0, 1 passes and 0, 1, 1 fails.
bool HasSoundWords(const GameCore& board) {
    std::set<int> numbers;
    for (const Word& word : board.words) {
        if (word.word.empty() || word.no < 0 || word.no >= std::ssize(board.words)) return false;
        if (!numbers.insert(word.no).second) return false;
    }
    return std::ranges::all_of(board.wordsCount, [&](const Word& word) {
        // Erasing the number makes a second entry for the same word fail, so wordsCount holds a
        // subset of words with the same texts.
        return numbers.erase(word.no) == 1 && board.GetWord(word.no) == word.word;
    });
}

// The cells must spell the words of wordsCount exactly once. For "CAT" missing starts at 3, and
// cells for C and A alone leave 1, which fails. A word outside wordsCount keeps an empty text, so
// a cell that names it fails the range test on l.
bool HasSoundIdentities(const GameCore& board) {
    // Each cell crosses its letter out of this copy, so a second claim to it finds nothing.
    std::vector<std::u16string> unclaimed(board.words.size());
    std::size_t missing = 0;
    for (const Word& word : board.wordsCount) {
        unclaimed[word.no] = word.word;
        missing += word.word.size();
    }
    for (const Status& cell : board.data) {
        if (cell == Status::GetEmpty()) continue;
        // A cell with an identity but no letter must be refused here, because its 0 would match a
        // letter already crossed out.
        if (cell.IsEmpty() || cell.no < 0 || cell.no >= std::ssize(unclaimed)) return false;
        std::u16string& text = unclaimed[cell.no];
        if (cell.l < 0 || cell.l >= std::ssize(text) || text[cell.l] != cell.c) return false;
        text[cell.l] = 0;
        --missing;
    }
    return missing == 0;
}

// Without points both ends must be unset; otherwise they repeat the first and last point, and the
// points all lie on the grid.
bool HasSoundSelection(const GameCore& board) {
    if (board.points.empty()) return !board.start && !board.end;
    return board.start == board.points.front() && board.end == board.points.back() &&
           std::ranges::all_of(board.points, [&](Point cell) { return board.data.Contains(cell); });
}

}  // namespace

// The members keep the order of these lines, because ordered_json preserves insertion order.
std::string GameCore::ToJson() const {
    Json json;
    json["data"] = Write(data);
    json["dataWidth"] = dataWidth;
    json["dataHeight"] = dataHeight;
    json["wordsCount"] = Write(wordsCount);
    json["words"] = Write(words);
    json["points"] = Write(points);
    json["start"] = Write(start);
    json["end"] = Write(end);
    json["wordDatas"] = Write(wordDatas);
    json["level"] = level;
    json["crossPoint"] = crossPoint;
    json["countLenth"] = countLenth;
    return json.dump();
}

std::optional<GameCore> GameCore::FromJson(std::string_view json) {
    auto board = FromJsonUnchecked(json);
    if (board && !board->IsSound()) board.reset();
    return board;
}

std::optional<GameCore> GameCore::FromJsonUnchecked(std::string_view json) {
    // An ordered object copies its members as it grows, recursively, so a deeply nested file must be cut short.
    constexpr int maxDepth = 8;
    // The exception leaves the parser from inside this callback and is caught below. The grid
    // nests four containers, namely board, rows, row and cell, which is well within the limit.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        Require(depth <= maxDepth);
        return true;
    };
    try {
        return ReadBoard(Json::parse(json, limitDepth));
    } catch (const Json::exception&) {
        return std::nullopt;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

bool GameCore::IsSound() const {
    const bool sized = dataWidth > 0 && dataHeight > 0 && dataWidth == data.Width() && dataHeight == data.Height();
    return sized && countLenth >= 0 && countLenth <= distinctLengthGroupSize && HasSoundWords(*this) &&
           HasSoundIdentities(*this) && HasSoundSelection(*this);
}

}  // namespace Quillmoor
