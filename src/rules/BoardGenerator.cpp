#include "rules/BoardGenerator.h"

#include <set>
#include <utility>

namespace Quillmoor {
namespace {

constexpr int retriesPerWord = 5;
constexpr Point neverSeen{-1, -1};

/// Only a few words may read straight; the last word of a longer level is allowed one more.
int RemovableLimit(int position, int wordCount) {
    return position >= 4 && position == wordCount - 1 ? 3 : 2;
}

/// A rough set of the letters: a word whose bits are not all among those of the board cannot be read on it.
std::uint64_t LetterBits(std::u16string_view text) {
    std::uint64_t bits = 0;
    for (char16_t letter : text) bits |= std::uint64_t{1} << (letter % 64);
    return bits;
}

}  // namespace

BoardGenerator::BoardGenerator(GameCore& board, Random& random, Clock& clock, CancellationToken token)
    : board(board), random(random), clock(clock), token(std::move(token)), entries(board.words.size()) {
    for (const Word& word : board.words) {
        entries.at(word.no) = {word.word, GetCounterString(word.word), LetterBits(word.word)};
    }
    if (!WordDatasFit()) board.ClearWordDatas();
}

bool BoardGenerator::InsertWords(int no, double counter, double resizeAspectRatio, double limitTime) {
    const bool mayGrow = resizeAspectRatio > 0;
    double since = clock.Seconds();
    while (!token.IsCancelled()) {
        RandomWords(no);
        if (Attempt(counter)) return true;

        const double now = clock.Seconds();
        if (!mayGrow && now - since > giveUpTime) break;
        if (mayGrow && now - since > limitTime) {
            const bool flat = static_cast<float>(board.dataHeight) / board.dataWidth < resizeAspectRatio;
            board.ResetWidthAndHeight(board.dataWidth + (flat ? 0 : 1), board.dataHeight + (flat ? 1 : 0));
            since = now;
        }
    }
    board.ClearData();
    return false;
}

bool BoardGenerator::ResetWords(int no, double counter) {
    const double since = clock.Seconds();
    while (!token.IsCancelled()) {
        ResetRandomWords(no);
        if (Attempt(counter)) return true;
        if (clock.Seconds() - since > giveUpTime) break;
    }
    board.ClearData();
    return false;
}

void BoardGenerator::RandomWords(int no) {
    board.countLenth = Arrange(board.words, no);
    board.wordsCount = board.words;
}

void BoardGenerator::ResetRandomWords(int no) {
    Arrange(board.wordsCount, no);
}

/// Answers the size of the group of different lengths.
int BoardGenerator::Arrange(std::vector<Word>& order, int no) {
    std::span<Word> others = order;
    if (const auto target = std::ranges::find(order, no, &Word::no); target != order.end()) {
        std::swap(*target, order.back());
        others = others.first(others.size() - 1);
    }

    // Words are drawn from the middle: the rest collects at the front and the group at the back.
    int restEnd = 0;
    int groupBegin = static_cast<int>(others.size());
    while (restEnd < groupBegin && std::ssize(others) - groupBegin < GameCore::distinctLengthGroupSize) {
        Word& drawn = others[random.Range(restEnd, groupBegin)];
        const bool taken = std::ranges::count(others.subspan(groupBegin), drawn.Length(), &Word::Length) > 0;
        std::swap(drawn, others[taken ? restEnd++ : --groupBegin]);
    }

    std::span<Word> rest = others.first(groupBegin);
    std::span<Word> group = others.subspan(groupBegin);
    random.Shuffle(rest);
    random.Shuffle(group);
    return static_cast<int>(group.size());
}

bool BoardGenerator::Attempt(double counter) {
    const int wordCount = static_cast<int>(board.wordsCount.size());
    if (wordCount > 0 && (board.dataWidth == 0 || board.dataHeight == 0)) return false;

    board.ClearData();
    horizontalChance = 0.5;
    laidLetters = 0;
    for (Entry& entry : entries) {
        entry.scatter = 0;
        entry.lastRun.reset();
    }

    int spread = 0;
    for (int position = 0; position < wordCount; ++position) {
        const Word& word = board.wordsCount[position];
        Survey(word.Length());
        laidLetters |= entries[word.no].letters;
        for (int retries = retriesPerWord;; --retries) {
            if (!Place(word, counter)) return false;
            const bool undo = retries > 0 && HasTooManyRemovable(position);
            if (undo) board.data = before;
            // An undo brings back the grid that the previous word measured, so only the first word can see a change.
            if (!undo || position == 0) spread += SpreadChange(position);
            if (!undo) break;
        }
    }
    board.crossPoint = spread;
    return true;
}

/// Every try of a word starts from the same grid, so what depends on that alone is worked out once.
void BoardGenerator::Survey(int length) {
    before = board.data;
    FindBottomLetterColumns();
    GetInsertVerticalWithMoveUpJs(length, letterColumns);
    rowStarts.resize(board.dataHeight);
    for (RowStarts& row : rowStarts) row.known = false;
}

bool BoardGenerator::Place(const Word& word, double counter) {
    if (word.word.empty()) return true;

    const bool reversed = board.level >= firstReversedLevel && random.Value() <= counter;
    const Piece piece{reversed ? entries[word.no].reversed : word.word, word.no, !reversed};

    // Each choice makes the other way likelier for the next word.
    double& chance = horizontalChance;
    if (random.Value() < chance && piece.Length() <= board.dataWidth) {
        chance = chance > 0.5 ? 2 * chance - 1 : chance / 2;
        return PlaceHorizontalFirst(piece);
    }
    chance = chance < 0.5 ? 2 * chance : chance + (1 - chance) / 2;
    return PlaceVerticalFirst(piece);
}

bool BoardGenerator::PlaceHorizontalFirst(Piece piece) {
    if (TryHorizontal(piece)) return true;
    if (random.Value() > GameProbability::probability && TryPushIn(piece)) return true;
    return TryVertical(piece, letterColumns);
}

bool BoardGenerator::PlaceVerticalFirst(Piece piece) {
    if (letterColumns.empty()) {
        int middle[] = {board.dataWidth / 2};
        return TryVertical(piece, middle) || TryHorizontal(piece);
    }
    if (random.Value() > GameProbability::probability) {
        return TryPushIn(piece) || TryVertical(piece, letterColumns) || TryHorizontal(piece);
    }
    return TryVertical(piece, letterColumns) || TryPushIn(piece) || TryHorizontal(piece);
}

bool BoardGenerator::TryHorizontal(Piece piece) {
    for (int i = random.Below(board.dataHeight); i < board.dataHeight; ++i) {
        RowStarts& row = rowStarts[i];
        if (!std::exchange(row.known, true)) {
            GetInsertHorizontalJs(piece.Length(), i);
            row.columns.swap(spots);
        }
        if (row.columns.empty()) continue;
        InsertHorizontal(piece.text, piece.no, i, random.Pick(row.columns), piece.forwards);
        return true;
    }
    return false;
}

/// Each roomy column has a letter to push up, so the first one drawn takes the word.
bool BoardGenerator::TryPushIn(Piece piece) {
    if (roomyColumns.empty()) return false;
    const int j = random.Pick(roomyColumns);
    const auto rows = GetInsertVerticalWithMoveUpIs(piece.Length(), j);
    InsertVerticalWithMoveUp(piece.text, piece.no, random.Pick(rows), j, piece.forwards);
    return true;
}

bool BoardGenerator::TryVertical(Piece piece, std::span<int> columns) {
    if (!HasRoom(0, piece.Length())) return false;
    for (; !columns.empty(); columns = columns.subspan(1)) {
        std::swap(columns.front(), random.Pick(columns));
        const auto rows = GetInsertVerticalIs(piece.Length(), columns.front());
        if (rows.empty()) continue;
        InsertVertical(piece.text, piece.no, random.Pick(rows), columns.front(), piece.forwards);
        return true;
    }
    return false;
}

/// Whether too many words read straight now that the one at this position of the order has been laid.
bool BoardGenerator::HasTooManyRemovable(int position) {
    const std::vector<Word>& order = board.wordsCount;
    const int wordCount = static_cast<int>(order.size());
    const int limit = RemovableLimit(position, wordCount);

    // Most tries are settled without a search, by the words that still read where they did before.
    int count = 1;
    unsure.clear();
    for (int k = position - 1; k >= 0; --k) {
        const Entry& entry = entries[order[k].no];
        if (!entry.lastRun || !ReadsAlong(*entry.lastRun, entry.word)) {
            unsure.push_back(order[k].no);
        } else if (++count > limit) {
            return true;
        }
    }
    for (int k = position + 1; k < wordCount; ++k) {
        if ((entries[order[k].no].letters & ~laidLetters) == 0) unsure.push_back(order[k].no);
    }

    int unchecked = static_cast<int>(unsure.size());
    for (int no : unsure) {
        if (count + unchecked-- <= limit) break;
        const auto run = board.FindRun(entries[no].word);
        if (!run) continue;
        entries[no].lastRun = run;
        if (++count > limit) return true;
    }
    return false;
}

bool BoardGenerator::ReadsAlong(GameCore::Run run, std::u16string_view text) const {
    return board.data[run.first].c == text[0] && board.SearchCompare(run.first.i, run.first.j, text, run.direction);
}

/// The number of words that are more scattered than after the previous step, less those that are less so.
int BoardGenerator::SpreadChange(int position) {
    RefreshWordDatas();
    // The words still to come have no letters on the board, so what an earlier attempt left of them can change only
    // from the first step's measure, which starts at 0.
    const auto measured = std::span(board.wordsCount).first(position == 0 ? board.wordsCount.size() : position + 1);
    int change = 0;
    for (const Word& word : measured) {
        const int scatter = CalculateCross(word.no);
        const int previous = std::exchange(entries[word.no].scatter, scatter);
        change += (scatter > previous) - (scatter < previous);
    }
    return change;
}

bool BoardGenerator::WordDatasFit() const {
    const auto& seen = board.wordDatas;
    if (!seen || seen->size() != board.words.size()) return false;
    return std::ranges::all_of(board.words, [&](const Word& word) {
        const std::vector<Point>& cells = (*seen)[word.no];
        return cells.size() == word.word.size() &&
               std::ranges::all_of(cells, [&](Point cell) { return cell == neverSeen || board.data.Contains(cell); });
    });
}

void BoardGenerator::RefreshWordDatas() {
    if (!board.wordDatas) {
        board.wordDatas.emplace(board.words.size());
        for (const Word& word : board.words) (*board.wordDatas)[word.no].assign(word.word.size(), neverSeen);
    }
    auto& seen = *board.wordDatas;
    for (int i = 0; i < board.dataHeight; ++i) {
        for (int j = 0; j < board.dataWidth; ++j) {
            const Status& cell = board.data(i, j);
            if (!cell.IsEmpty()) seen[cell.no][cell.l] = {i, j};
        }
    }
}

int BoardGenerator::CalculateCross(int no) const {
    if (!board.wordDatas) return 0;
    const std::vector<Point>& cells = (*board.wordDatas)[no];
    int scatter = 0;
    for (std::size_t k = 1; k < cells.size(); ++k) {
        const Point a = cells[k - 1];
        const Point b = cells[k];
        if (a.i != neverSeen.i && b.i != neverSeen.i) scatter += std::abs(a.i - b.i) + std::abs(a.j - b.j) - 1;
    }
    return scatter;
}

bool BoardGenerator::CheckCanRemoves(const std::vector<bool>& canRemoves) const {
    int repeats = 0;
    std::set<int> lengths;
    for (const Word& word : board.words) {
        if (canRemoves.at(word.no) && !lengths.insert(word.Length()).second) ++repeats;
    }
    return repeats <= GameCore::distinctLengthGroupSize - board.countLenth;
}

std::u16string BoardGenerator::GetCounterString(std::u16string_view s) {
    return {s.rbegin(), s.rend()};
}

}  // namespace Quillmoor
