/*
 * Matches the saved board with today's words by word number, tells which repair is due and carries
 * it out. The three queries only read, while the two Replace methods change the board in place,
 * and ReplaceDatas starts with ReplaceWords.
 */
#include "rules/GameDataAnalysis.h"

namespace Quillmoor {

GameDataAnalysis::GameDataAnalysis(GameCore game, std::vector<bool> complete, std::vector<Word> words)
    : game(std::move(game)), complete(std::move(complete)), words(std::move(words)) {}

// The flags and the board are saved in separate files, so a kill between the two can leave them at odds.
// Wherever that matters, both are asked.

bool GameDataAnalysis::IsNeedRestart() const {
    return words.size() != complete.size() || words.size() != game.words.size();
}

// A word that has left the board may change its length freely. One that remains and has no current
// counterpart counts as changed.
bool GameDataAnalysis::IsNeedReset() const {
    return std::ranges::any_of(game.words, [&](const Word& saved) {
        const bool onBoard = IsFlagged(saved.no) || std::ranges::count(game.wordsCount, saved.no, &Word::no) > 0;
        const Word* current = Current(saved.no);
        return onBoard && (!current || current->Length() != saved.Length());
    });
}

bool GameDataAnalysis::IsNeedReplace() const {
    return std::ranges::any_of(game.words, [&](const Word& saved) {
        const Word* current = Current(saved.no);
        return !current || current->word != saved.word;
    });
}

void GameDataAnalysis::ReplaceWords() {
    for (std::vector<Word>* list : {&game.words, &game.wordsCount}) {
        for (Word& saved : *list) {
            if (const Word* current = Current(saved.no)) saved = *current;
        }
    }
}

void GameDataAnalysis::ReplaceDatas() {
    ReplaceWords();
    for (Status& cell : game.data) {
        const Word* current = cell.IsEmpty() ? nullptr : Current(cell.no);
        // The cell's identity stays and only its letter changes: l = 1 turns from A to O when
        // "CAT" becomes "DOG". The bounds matter because the saved l may lie beyond the new text.
        if (current && cell.l >= 0 && cell.l < current->Length()) cell.c = current->word[cell.l];
    }
}

// The value -1 means no target and leaves the counts alone. A remaining word of 5 letters caps
// both counts at 4.
void GameDataAnalysis::GetItemUseCount(int& no, int& mCount, int& hCount) const {
    if (no == -1) return;
    if (!IsFlagged(no)) {
        no = -1;
        mCount = 0;
        hCount = 0;
    } else if (const Word* target = Current(no)) {
        mCount = std::min(mCount, target->Length() - 1);
        hCount = std::min(hCount, target->Length() - 1);
    }
}

const Word* GameDataAnalysis::Current(int no) const {
    const auto word = std::ranges::find(words, no, &Word::no);
    return word == words.end() ? nullptr : &*word;
}

bool GameDataAnalysis::IsFlagged(int no) const {
    return no >= 0 && no < std::ssize(complete) && complete[no];
}

}  // namespace Quillmoor
