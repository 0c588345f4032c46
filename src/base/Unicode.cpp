/*
 * Converts between UTF-8 and UTF-16 with ICU and changes case on the UTF-16 side. Each conversion
 * first makes a buffer for the longest possible result, then cuts it to the length that ICU
 * reports. The UTF-8 case functions go to UTF-16 and back, so broken input comes out of them as
 * U+FFFD.
 */
#include "base/Unicode.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

namespace Quillmoor {
namespace {

constexpr UChar32 replacement = 0xfffd;

std::u16string MapCodePoints(std::u16string_view text, UChar32 (*map)(UChar32)) {
    std::u16string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        UChar32 code = 0;
        // Reads a surrogate pair as one code point and moves the position past both units.
        U16_NEXT(text, at, text.size(), code);
        code = map(code);
        if (U_IS_BMP(code)) {
            result += static_cast<char16_t>(code);
        } else {
            result += {U16_LEAD(code), U16_TRAIL(code)};
        }
    }
    return result;
}

}  // namespace

// One unit for each byte is enough: even a four-byte sequence becomes only two units.
std::u16string ToUtf16(std::string_view utf8) {
    std::u16string result(utf8.size(), 0);
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(result.data(), static_cast<int32_t>(result.size()), &length, utf8.data(),
                         static_cast<int32_t>(utf8.size()), replacement, nullptr, &status);
    result.resize(length);
    return result;
}

std::string ToUtf8(std::u16string_view utf16) {
    // A unit needs at most three bytes, and a surrogate pair needs four for its two units.
    std::string result(utf16.size() * 3, 0);
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(result.data(), static_cast<int32_t>(result.size()), &length, utf16.data(),
                       static_cast<int32_t>(utf16.size()), replacement, nullptr, &status);
    result.resize(length);
    return result;
}

// Half of a surrogate pair is no character by itself, so it becomes U+FFFD.
std::string ToUtf8(char16_t letter) {
    return ToUtf8(std::u16string_view(&letter, 1));
}

std::u16string ToUpper(std::u16string_view text) {
    return MapCodePoints(text, u_toupper);
}

std::u16string ToLower(std::u16string_view text) {
    return MapCodePoints(text, u_tolower);
}

std::string ToUpper(std::string_view text) {
    return ToUtf8(ToUpper(ToUtf16(text)));
}

std::string ToLower(std::string_view text) {
    return ToUtf8(ToLower(ToUtf16(text)));
}

int LetterCount(std::string_view utf8) {
    return static_cast<int>(ToUtf16(utf8).size());
}

}  // namespace Quillmoor
