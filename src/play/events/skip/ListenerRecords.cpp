/*
 * Loads and saves the whole table at once, while Get looks up one entry and falls back on the
 * default.
 */
#include "play/events/skip/ListenerRecords.h"

#include "save/DataManager.h"
#include "util/Json.h"

namespace Quillmoor {

template <class T>
void ListenerRecords<T>::Load() {
    values = DataManager::LoadData(prefKey, Table());
}

template <class T>
T ListenerRecords<T>::Get(GameMode mode, SystemLanguage language) const {
    const bool isSaved = values.contains(mode) && values.at(mode).contains(language);
    return isSaved ? values.at(mode).at(language) : defaultValue;
}

template <class T>
void ListenerRecords<T>::Save(GameMode mode, SystemLanguage language, T value) {
    values[mode][language] = value;
    DataManager::SaveData(prefKey, values);
}

// The template bodies are only in this source file, so each further value type needs its own line
// here to link.
template class ListenerRecords<float>;
template class ListenerRecords<std::pair<int, float>>;
template class ListenerRecords<std::pair<int, int>>;

}  // namespace Quillmoor
