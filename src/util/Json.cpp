/*
 * Parses and prints JSON text and implements the converters of the basic types. ParseJson measures
 * the nesting first, so text beyond the limit never reaches the parser. The Read methods here
 * check type and range before they assign, so a refused value leaves the target as it was.
 */
#include "util/Json.h"

#include <cmath>
#include <limits>

namespace Quillmoor {
namespace {

constexpr int depthLimit = 64;

bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    // Stops as soon as the limit is passed: 64 open brackets are accepted, the 65th ends the scan.
    for (std::size_t i = 0; i < text.size() && depth <= depthLimit; ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\') ++i;
        } else {
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        }
    }
    return depth > depthLimit;
}

}  // namespace

Json ParseJson(std::string_view text) {
    if (IsTooDeep(text)) return Json::value_t::discarded;
    // With exceptions turned off, bad text yields a discarded value.
    return Json::parse(text, nullptr, false);
}

std::string DumpJson(const Json& json) {
    // Compact, with non-ASCII text left unescaped; invalid UTF-8 is replaced, where the default
    // handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string TextOf(const Json& json) {
    return json.is_string() ? json.get<std::string>() : DumpJson(json);
}

bool JsonConverter<bool>::Read(const Json& json, bool& value) {
    if (json.is_boolean()) value = json.get<bool>();
    return json.is_boolean();
}

bool JsonConverter<int>::Read(const Json& json, int& value) {
    if (!json.is_number()) return false;
    // A double holds every int exactly, so 3.0 is read as 3, while 3.5 and 3000000000 are refused
    // before the cast.
    const auto number = json.get<double>();
    using Limits = std::numeric_limits<int>;
    if (number != std::floor(number) || number < Limits::min() || number > Limits::max()) return false;
    value = static_cast<int>(number);
    return true;
}

// Goes through text: fmt prints the shortest digits that identify the float, and stod reads those
// as a double.
Json JsonConverter<float>::Write(float value) {
    // Widening alone would turn 0.1 into 0.10000000149.
    return std::stod(fmt::format("{}", value));
}

bool JsonConverter<float>::Read(const Json& json, float& value) {
    if (!json.is_number() || std::abs(json.get<double>()) > std::numeric_limits<float>::max()) return false;
    value = json.get<float>();
    return true;
}

bool JsonConverter<std::string>::Read(const Json& json, std::string& value) {
    if (json.is_string()) value = json.get_ref<const std::string&>();
    return json.is_string();
}

bool JsonConverter<DateTime>::Read(const Json& json, DateTime& value) {
    const auto time = json.is_string() ? DateTime::FromIso(TextOf(json)) : std::nullopt;
    if (time) value = *time;
    return time.has_value();
}

}  // namespace Quillmoor
