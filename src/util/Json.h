#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/DateTime.h"
#include "base/EnumNames.h"
#include "util/JsonText.h"

/// The JSON form of saved and packaged values. It is slow to compile: include it from .cpp files only.
///
/// An enumeration is its number, or its member's name when it is a map's key; a pair has the members "Item1" and
/// "Item2"; a date is ISO 8601. A record lists its members, in order, and needs no JSON header for that:
///
///     static void Fields(auto& self, auto field) { field("year", self.year); … }
///
/// A member that is missing or null keeps its default. A record with `bool IsValid() const` is read only when valid.
namespace Quillmoor {

using Json = nlohmann::ordered_json;

/// Reads and writes one type. `Read` answers false for JSON of another shape, and may leave the value half read.
template <class T>
struct JsonConverter;

template <class T>
Json WriteJson(const T& value) {
    return JsonConverter<T>::Write(value);
}

template <class T>
bool ReadJson(const Json& json, T& value) {
    return JsonConverter<T>::Read(json, value);
}

/// A discarded value for bad JSON, and for nesting that no real document has and that would exhaust the stack.
Json ParseJson(std::string_view text);
std::string DumpJson(const Json& json);
/// A string's own text; for anything else, its JSON.
std::string TextOf(const Json& json);

template <class T>
std::string ToJsonText(const T& value) {
    return DumpJson(WriteJson(value));
}

template <class T>
std::optional<T> FromJsonText(std::string_view text) {
    T value{};
    if (!ReadJson(ParseJson(text), value)) return {};
    return value;
}

template <>
struct JsonConverter<bool> {
    static Json Write(bool value) { return value; }
    static bool Read(const Json& json, bool& value);
};

template <>
struct JsonConverter<int> {
    static Json Write(int value) { return value; }
    static bool Read(const Json& json, int& value);
};

template <>
struct JsonConverter<float> {
    static Json Write(float value);
    static bool Read(const Json& json, float& value);
};

template <>
struct JsonConverter<std::string> {
    static Json Write(const std::string& value) { return value; }
    static bool Read(const Json& json, std::string& value);
};

template <>
struct JsonConverter<DateTime> {
    static Json Write(DateTime value) { return value.ToIso(); }
    static bool Read(const Json& json, DateTime& value);
};

template <NamedEnum Enum>
struct JsonConverter<Enum> {
    static Json Write(Enum value) { return static_cast<int>(value); }

    /// A member's name is taken too, which is kinder to whoever edits a file by hand.
    static bool Read(const Json& json, Enum& value) {
        int number = 0;
        const auto member =
            ParseEnum<Enum>(ReadJson(json, number) ? ToString(static_cast<Enum>(number)) : TextOf(json));
        if (member) value = *member;
        return member.has_value();
    }
};

template <class T>
struct JsonConverter<std::optional<T>> {
    static Json Write(const std::optional<T>& value) { return value ? WriteJson(*value) : Json(); }

    static bool Read(const Json& json, std::optional<T>& value) {
        value = json.is_null() ? std::nullopt : std::make_optional<T>();
        return !value || ReadJson(json, *value);
    }
};

template <class List>
struct JsonListConverter {
    static Json Write(const List& list) {
        Json json = Json::array();
        for (const auto& element : list) json.push_back(WriteJson<typename List::value_type>(element));
        return json;
    }

    static bool Read(const Json& json, List& list) {
        if (!json.is_array()) return false;
        list.clear();
        for (const Json& item : json) {
            typename List::value_type element{};
            if (!ReadJson(item, element)) return false;
            list.insert(list.end(), std::move(element));
        }
        return true;
    }
};

template <class T>
struct JsonConverter<std::vector<T>> : JsonListConverter<std::vector<T>> {};

template <class T, class Less>
struct JsonConverter<std::set<T, Less>> : JsonListConverter<std::set<T, Less>> {};

template <class Key, class T, class Less>
struct JsonConverter<std::map<Key, T, Less>> {
    static Json Write(const std::map<Key, T, Less>& map) {
        Json json = Json::object();
        for (const auto& [key, value] : map) json[fmt::format("{}", key)] = WriteJson(value);
        return json;
    }

    static bool Read(const Json& json, std::map<Key, T, Less>& map) {
        if (!json.is_object()) return false;
        map.clear();
        for (const auto& member : json.items()) {
            Key key{};
            if (!ReadJson(Json(member.key()), key) || !ReadJson(member.value(), map[key])) return false;
        }
        return true;
    }
};

/// For anything whose members `Members::Fields` lists.
template <class Record, class Members = Record>
struct JsonRecordConverter {
    static Json Write(const Record& record) {
        Json json = Json::object();
        Members::Fields(record, [&](const char* name, const auto& value) { json[name] = WriteJson(value); });
        return json;
    }

    static bool Read(const Json& json, Record& record) {
        bool isSound = json.is_object();
        Members::Fields(record, [&](const char* name, auto& value) {
            const auto member = json.find(name);
            if (isSound && member != json.end() && !member->is_null()) isSound = ReadJson(*member, value);
        });
        if constexpr (requires { record.IsValid(); }) isSound = isSound && record.IsValid();
        return isSound;
    }
};

template <class Record>
struct JsonConverter : JsonRecordConverter<Record> {};

template <class A, class B>
struct JsonConverter<std::pair<A, B>> : JsonRecordConverter<std::pair<A, B>, JsonConverter<std::pair<A, B>>> {
    static void Fields(auto& self, auto field) {
        field("Item1", self.first);
        field("Item2", self.second);
    }
};

}  // namespace Quillmoor
