/*
 * Converts between bytes and Base64 with OpenSSL's block functions; Code runs either one on a
 * buffer of the given room and trims it to the length reported.
 */
#include "util/Base64.h"

#include <openssl/evp.h>

namespace Quillmoor {
namespace {

std::optional<std::string> Code(decltype(EVP_EncodeBlock) coder, std::string_view input, std::size_t room) {
    std::string output(room, '\0');
    const int size = coder(reinterpret_cast<unsigned char*>(output.data()),
                           reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    if (size < 0) return {};
    output.resize(size);
    return output;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    // Four characters for every three bytes begun, plus one for the NUL that EVP_EncodeBlock
    // appends: 4 bytes need 8 + 1.
    return Code(EVP_EncodeBlock, bytes, (bytes.size() + 2) / 3 * 4 + 1).value();
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (digits.empty()) return "";
    // Counts from the first "=" to the end, or 0 without one: "YQ==" gives 4 - 2 = 2, so its 3
    // decoded bytes shrink to 1.
    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    if (padding > 2 || (padding > 0 && !digits.ends_with('='))) return {};

    auto bytes = Code(EVP_DecodeBlock, digits, digits.size());
    // OpenSSL decodes the padding as zeros.
    if (bytes) bytes->resize(bytes->size() - padding);
    return bytes;
}

}  // namespace Quillmoor
