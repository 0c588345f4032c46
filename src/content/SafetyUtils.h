#pragma once

#include <string>
#include <string_view>

#include "base/BuildSettings.h"

/// The cipher of the level lists and the word positions. It keeps the answers from a casual look, no more.
/// On failure both directions log why and answer the empty text. Safe on any thread.
namespace Quillmoor::SafetyUtils {

inline constexpr std::string_view SecretKey = BuildSettings::cipherPassword;

/// Answers Base64. The password has eight letters.
std::string Encrypt(std::string_view input, std::string_view password);
std::string Decrypt(std::string_view content, std::string_view password);

}  // namespace Quillmoor::SafetyUtils
