#pragma once

#include <map>
#include <string_view>

#include "config/GameMode.h"
#include "config/SystemLanguage.h"

namespace Quillmoor {

/// One value for each mode and language, all saved together under one preference key.
template <class T>
class ListenerRecords {
public:
    explicit ListenerRecords(std::string_view prefKey, T defaultValue = {})
        : prefKey(prefKey), defaultValue(defaultValue) {}

    void Load();
    T Get(GameMode mode, SystemLanguage language) const;
    void Save(GameMode mode, SystemLanguage language, T value);

private:
    using Table = std::map<GameMode, std::map<SystemLanguage, T>>;

    std::string_view prefKey;
    T defaultValue;
    Table values;
};

}  // namespace Quillmoor
