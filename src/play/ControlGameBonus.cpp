/*
 * Finds, counts and rewards bonus words, the extra words a board spells. FindBonus scans for a
 * run, selects it in game and hands over to CountBonusWord, which reads the word back from that
 * selection, stores it and sends its letters to the bonus button. The meter counts words towards
 * bonusNeedCount, and BonusCollect moves it to the next round. Changes to the meter are saved as
 * they happen.
 */
#include "base/Unicode.h"
#include "play/ControlGame.h"
#include "play/board/ImageQuad.h"
#include "play/bonus/CanvasBonusWord.h"
#include "play/items/CanvasGameButton.h"
#include "save/DataManager.h"
#include "services/ControlSound.h"
#include "shell/ControlMain.h"
#include "strategy/ContrastStrategy.h"

namespace Quillmoor {

void ControlGame::LoadBonusMeter() {
    bonusWordsCount = DataManager::LoadBonusWordsCount();
    // A stored need below 1 is raised to 1, so BonusCollect always has something to take off the
    // count.
    bonusNeedCount = std::max(DataManager::LoadBonusNeedCount(), 1);
    bonusGold = DataManager::LoadBonusGold();
    canvasBonusWord->SetTextBonusGold(bonusGold);
}

void ControlGame::ClearBonusWords() {
    DataManager::SaveListBonusWords(listBonusWords, true);
}

// The comparison is exact, including case. It holds because listed words and candidates both come
// from the board's own letters.
bool ControlGame::CompareListBonusWords(const std::string& word) const {
    return std::ranges::count(listBonusWords, word) > 0;
}

// Needs a selection in game, since both the word and the cells to animate are taken from it.
void ControlGame::CountBonusWord() {
    const std::string word = ToUtf8(game->GetString());
    ++bonusWordsCount;
    listBonusWords.push_back(word);
    SetTextBonusCount();
    DataManager::SaveBonusWordsCount(bonusWordsCount);
    DataManager::SaveListBonusWords(listBonusWords, false);
    CollectSelectQuad(game->points);
    OnBonusFound.Raise(word);
}

void ControlGame::SetTextBonusCount() {
    canvasBonusWord->SetTextProgress(bonusWordsCount, bonusNeedCount);
    OnBonusCountChange.Raise(GetBonusCountCurrent(), bonusWordsCount);
}

void ControlGame::CollectSelectQuad(const std::vector<Point>& points) {
    controlSound->PlayBonusFound();
    const Node* button = canvasGameButton->GetButtonBonusTransform();
    // The sound has already played by now; without a button only the flight is dropped.
    if (!button) return;
    for (int index = 0; ImageQuad * tile : QuadsAt(points)) tile->MoveTextBonus(index++, button->WorldPosition());
}

void ControlGame::BonusCollect() {
    // The old need comes off before it is replaced, and a surplus carries over: 7 words with a
    // need of 5 leave 2. No gold is paid here, and bonusGold turns into the next reward, so the
    // current one has to be read before this call.
    bonusWordsCount -= bonusNeedCount;
    bonusNeedCount = ContrastStrategy::CalculateBonusWordNeed(bonusNeedCount);
    bonusGold = ContrastStrategy::CalculateBonusReward(bonusGold);
    DataManager::SaveBonusWordsCount(bonusWordsCount);
    DataManager::SaveBonusNeedCount(bonusNeedCount);
    DataManager::SaveBonusGold(bonusGold);
    canvasBonusWord->SetTextBonusGold(bonusGold);
    SetTextBonusCount();
}

void ControlGame::ShowCanvasBonus() {
    // The list is rebuilt on each opening; without clearing, words would appear twice.
    canvasBonusWord->ClearTextBonusWords();
    for (const std::string& word : listBonusWords) canvasBonusWord->AddTextBonusWords(word);
    canvasBonusWord->MovePlane();
    canvasBonusWord->Show();
    isShowBonus = true;
}

void ControlGame::FindBonus() {
    if (!IsNew || !game || isAutoMove) return;
    for (int i = 0; i < height; ++i) {
        for (int j = 0; j < width; ++j) {
            for (const Direction direction : {Direction::Right, Direction::Left, Direction::Up, Direction::Down}) {
                Point last;
                if (!SearchBonus({i, j}, direction, last)) continue;
                // An earlier selection is dropped first, so that the word read back is just this
                // run. The scan ends after one word.
                game->ClearStartAndEnd();
                game->GetStartAndEnd({i, j}, last);
                CountBonusWord();
                return game->ClearStartAndEnd();
            }
        }
    }
}

// Tries each prefix of the run up to an empty cell or the edge: C, CA, CAR, CART. If CAR is
// already listed, the search goes on and may still answer CART. On success last is the final
// letter's cell; on failure it lies past the run and must not be used.
bool ControlGame::SearchBonus(Point from, Direction direction, Point& last) const {
    std::u16string candidate;
    for (last = from; game->data.Contains(last) && !game->data[last].IsEmpty(); last = Step(last, direction)) {
        candidate += game->data[last].c;
        if (control->CompareListBonusWord(candidate, wordsNo) && !CompareListBonusWords(ToUtf8(candidate))) return true;
    }
    return false;
}

}  // namespace Quillmoor
