#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Quillmoor {

/// The texts of one language, by key.
struct Localization {
    std::map<std::string, std::string, std::less<>> localization;

    static std::optional<Localization> FromJson(std::string_view json);

    static void Fields(auto& self, auto field) { field("localization", self.localization); }
};

}  // namespace Quillmoor
