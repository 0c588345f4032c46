/*
 * Loads the level lists, tips and dictionaries of the current language into levelDatas, and serves
 * the words and tip of the level being played. The lists are parsed before LoadWords returns and
 * must cover the language, while the bonus words and meanings arrive later from jobs, so their
 * readers must cope with an empty field.
 */
#include "base/Unicode.h"
#include "content/LevelDataParse.h"
#include "engine/jobs/Jobs.h"
#include "save/DataManager.h"
#include "services/LocalizationManager.h"
#include "shell/ControlLoading.h"
#include "shell/ControlMain.h"

namespace Quillmoor {
namespace {

/// Parses one of the current language's dictionaries on a worker, into `field` of the owner.
template <class Dictionary, class Parser>
void LoadDictionary(const Tracked& owner, std::string_view folder, CancellationToken& token,
                    std::optional<Dictionary>& field, Parser parse) {
    // The language is read and the file loaded before the job starts, so the worker only needs the
    // bytes it was given.
    auto bytes = FileManager::LoadResourceToBytes(folder, LocalizationManager::Instance().Language());
    const auto work = [bytes = std::move(bytes), token = token.Renew(), parse] {
        std::optional<Dictionary> parsed;
        parse(bytes, parsed, token);
        return parsed;
    };
    Jobs::Run(owner, token, work, [&field](std::optional<Dictionary> parsed) {
        // A parse that yields nothing leaves the field as it was. The field is captured by
        // reference, so it has to outlive the job.
        if (parsed) field = std::move(parsed);
    });
}

}  // namespace

// A daily challenge uses the normal lists, at the challengeLevel that GetLevel returns for it. An
// index outside the list makes at() throw.
const std::vector<Word>& ControlMain::CurrentWords() const {
    return (gameMode == GameMode::Bible ? levelDatas.bibleWords : levelDatas.levelWords).at(GetLevel(gameMode));
}

const std::string& ControlMain::CurrentTip() const {
    return (gameMode == GameMode::Bible ? levelDatas.bibleTips : levelDatas.tips).at(GetLevel(gameMode));
}

std::vector<Word> ControlMain::LevelWordToUpper(std::vector<Word> words) {
    for (Word& word : words) word.word = ToUpper(word.word);
    return words;
}

bool ControlMain::CompareListBonusWord(std::u16string_view selection, const std::vector<Word>& wordsNo) const {
    const SystemLanguage language = LocalizationManager::Instance().Language();
    // Length is counted in UTF-16 units: a selection of two passes in Japanese and Korean, while
    // other languages need three.
    const std::size_t shortest = language == SystemLanguage::Japanese || language == SystemLanguage::Korean ? 2 : 3;
    if (selection.size() < shortest || std::ranges::find(wordsNo, selection, &Word::word) != wordsNo.end())
        return false;
    // Until the dictionary job has delivered, no selection counts as a bonus word.
    return levelDatas.bonusWords && levelDatas.bonusWords->contains(ToUtf8(ToLower(selection)));
}

void ControlMain::LoadLevelDatas() {
    levelDatas = {};
    LoadWords();
    const LanguageInfo& language = LocalizationManager::Instance().LanguageInfo();
    // The check comes before the jobs, so a language that lacks levels throws before either
    // dictionary is started.
    if (!levelDatas.Covers(language)) throw std::runtime_error(ControlLoading::MissingLevels(language.language));
    LoadBonus();
    LoadMeans();
}

void ControlMain::LoadWords() {
    const SystemLanguage language = LocalizationManager::Instance().Language();
    LevelDataParse::WordsStringParse(DataManager::LoadGameLevelData(language, GameMode::Normal), levelDatas.tips,
                                     levelDatas.levelWords, true, false, false);
    LevelDataParse::BibleTextParse(DataManager::LoadGameLevelData(language, GameMode::Bible), levelDatas.bibleTips,
                                   levelDatas.bibleTexts, levelDatas.bibleWords, true);
}

void ControlMain::LoadBonus() {
    LoadDictionary(*this, FileManager::Resource::dict, bonusToken, levelDatas.bonusWords,
                   LevelDataParse::BonusWordParse);
}

void ControlMain::LoadMeans() {
    LoadDictionary(*this, FileManager::Resource::mean, meansToken, levelDatas.wordMeans, LevelDataParse::MeansParse);
}

}  // namespace Quillmoor
