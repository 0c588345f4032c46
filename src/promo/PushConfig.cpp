#include "promo/PushConfig.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "util/Json.h"

namespace Quillmoor {
namespace {

/// Such a name can leave no folder and change no address, and none of the game's own preference keys has a dot.
bool IsPackageIdentifier(std::string_view text) {
    constexpr std::string_view allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
    const auto names = Split(text, ".");
    return names.size() >= 2 && std::ranges::all_of(names, [&](std::string_view name) {
               return !name.empty() && name.find_first_not_of(allowed) == name.npos;
           });
}

}  // namespace

std::optional<PushConfig> PushConfig::Parse(std::string_view text) {
    auto config = FromJsonText<PushConfig>(text);
    if (!config) return {};

    std::erase_if(config->PushList, [](const PushItem& item) {
        if (IsPackageIdentifier(item.packageName)) return false;
        Log::Warning("The promotion list names {}, which is no package identifier", ToJsonText(item.packageName));
        return true;
    });
    return config;
}

}  // namespace Quillmoor
