/*
 * Numbers the device languages and pairs each number with a name. The numbers are implicit and
 * start at 0, so they depend on the order of the enumerators alone, and the list of names has to
 * follow the same order.
 */
#pragma once

#include "base/EnumNames.h"

namespace Quillmoor {

/// The languages that a device can be set to. Saves hold both the numbers and the names, so neither may change.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    // The two written forms have the numbers 40 and 41 and are distinct from Chinese, which is 6.
    // A search for one does not find another.
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    // This has the number 43, so an enumerator put in before it would shift it.
    Unknown
};

inline EnumNames NamesOf(SystemLanguage) {
    // A name added or moved here needs the same change above; English, for example, is 10 in both
    // lists.
    static constexpr std::string_view names[] = {
        "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
        "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
        "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
        "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
        "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
        "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
        "Hindi",      "Unknown"};
    return names;
}

}  // namespace Quillmoor
