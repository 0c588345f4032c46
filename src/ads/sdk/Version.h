#pragma once

#include <string_view>

namespace Quillmoor {

/// The advert client's own version, and that of its counterpart on iOS.
struct Version {
    static constexpr std::string_view Build = "2.0";
    static constexpr std::string_view IosVersion = "3.4.8";
};

}  // namespace Quillmoor
