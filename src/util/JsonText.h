#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Values as JSON text. This header only declares; a file that instantiates either function includes util/Json.h.
namespace Quillmoor {

/// Compact.
template <class T>
std::string ToJsonText(const T& value);

/// Nothing when the text is not JSON, or not the JSON of a valid `T`.
template <class T>
std::optional<T> FromJsonText(std::string_view text);

}  // namespace Quillmoor
