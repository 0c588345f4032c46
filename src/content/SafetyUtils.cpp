/*
 * Enciphers text with AES-128 in CBC mode, exchanges two bytes of the result and writes it as
 * Base64; deciphering undoes these steps in reverse order. The helpers report trouble by throwing
 * `std::runtime_error`, which both public functions catch, log and turn into the empty text.
 */
#include "content/SafetyUtils.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <openssl/evp.h>

#include "base/Log.h"
#include "base/Unicode.h"
#include "util/Base64.h"

namespace Quillmoor::SafetyUtils {
namespace {

constexpr int blockSize = 16;

// Padding makes even the shortest cipher text one block long, so positions -16 to 15 exist in all
// of them. A negative position counts from the end: -1 is the last byte.
constexpr bool IsInEveryCipherText(int position) {
    return position >= -blockSize && position < blockSize;
}
static_assert(IsInEveryCipherText(BuildSettings::cipherSwap[0]) && IsInEveryCipherText(BuildSettings::cipherSwap[1]));
static_assert(SecretKey.size() * 2 == blockSize, "The cipher's password has eight letters.");

enum class Way { Decipher, Encipher };

// Each UTF-16 unit gives two bytes, the low one first, so 'A' becomes 0x41 0x00 and eight units
// fill the 16-byte key.
std::vector<unsigned char> KeyOf(std::string_view password) {
    std::vector<unsigned char> key;
    for (const char16_t unit : ToUtf16(password)) {
        key.push_back(unit & 0xff);
        key.push_back(unit >> 8);
    }
    if (key.size() != blockSize) throw std::runtime_error("the password does not have eight letters");
    return key;
}

std::string Aes(Way way, std::string_view input, std::string_view password) {
    const auto key = KeyOf(password);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 5 bytes become 16, and 16 become 32. One spare block is
    // therefore enough, and the final `resize` cuts off what was not used.
    std::string output(input.size() + blockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    const auto* in = reinterpret_cast<const unsigned char*>(input.data());
    int body = 0;
    int tail = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), key.data(), way == Way::Encipher) ||
        !EVP_CipherUpdate(context.get(), out, &body, in, static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + body, &tail)) {
        throw std::runtime_error("the length or the padding is wrong");
    }
    output.resize(body + tail);
    return output;
}

// An exchange is its own inverse, so both directions share it. The length check keeps the
// positions inside the bytes when the input to decipher is too short.
std::string Exchanged(std::string bytes) {
    if (bytes.size() < blockSize) throw std::runtime_error("it is shorter than one block");
    const auto at = [&](int position) -> char& { return bytes[position < 0 ? bytes.size() + position : position]; };
    std::swap(at(BuildSettings::cipherSwap[0]), at(BuildSettings::cipherSwap[1]));
    return bytes;
}

}  // namespace

std::string Encrypt(std::string_view input, std::string_view password) try {
    return ToBase64(Exchanged(Aes(Way::Encipher, input, password)));
} catch (const std::runtime_error& failure) {
    Log::Info("Cannot encipher a text: {}.", failure.what());
    return "";
}

std::string Decrypt(std::string_view content, std::string_view password) try {
    auto bytes = FromBase64(content);
    if (!bytes) throw std::runtime_error("it is not Base64");
    return Aes(Way::Decipher, Exchanged(std::move(*bytes)), password);
} catch (const std::runtime_error& failure) {
    Log::Info("Cannot decipher a text: {}.", failure.what());
    return "";
}

}  // namespace Quillmoor::SafetyUtils
