#pragma once

#include "base/EnumNames.h"

/// The screens' reasons for things that analytics reports. They are declared here, beneath the screens.
namespace Quillmoor {

/// Why the skip-level button was offered. Saved by number, and reported by name.
enum class SkipLevelEventType { LongTime, NoValid, ManyErrors, ManyProps };

inline EnumNames NamesOf(SkipLevelEventType) {
    static constexpr std::string_view names[] = {"LongTime", "NoValid", "ManyErrors", "ManyProps"};
    return names;
}

/// The two looks of a reward button.
enum class RewardStyle { Old, New };

}  // namespace Quillmoor
