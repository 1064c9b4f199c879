/*
 * Wraps libsodium in functions on strings, which serve as plain byte buffers and may hold zero
 * bytes. Encoding, keyed hashing, random values and content hashes initialise the library on their
 * own, directly or through a helper, so callers need no start-up step. Text that does not decode
 * gives an empty optional, while a library that cannot start throws.
 */
#include "server/backend/BackendCrypto.h"

#include <sodium.h>

#include <stdexcept>

#include "engine/storage/HexText.h"

namespace localserver::backend {
namespace {

// sodium_init may be called again and again, from several threads too: it returns 1 when the work
// is already done, and just a negative result is a failure.
void EnsureSodium() {
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium cannot be initialised");
    }
}

std::optional<std::string> Decode(std::string_view text, int variant) {
    EnsureSodium();
    // Decoding never yields more bytes than there are characters, so the text's size is room
    // enough until the resize below.
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    const char* end = nullptr;
    // Given an end pointer, libsodium stops at the first character it cannot use and may still
    // report success, so the text counts as valid only if the end was reached.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                          text.size(), nullptr, &length, &end, variant) != 0 ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace

std::string Base64UrlEncode(std::string_view bytes) {
    EnsureSodium();
    constexpr int variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
    // The length macro counts a closing zero: 3 bytes become 4 characters in a buffer of 5.
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), variant), '\0');
    sodium_bin2base64(text.data(), text.size(),
                      reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), variant);
    text.resize(text.size() - 1);  // the terminating zero
    return text;
}

std::optional<std::string> Base64UrlDecode(std::string_view text) {
    return Decode(text, sodium_base64_VARIANT_URLSAFE_NO_PADDING);
}

std::optional<std::string> Base64Decode(std::string_view text) {
    // Each libsodium variant either demands padding or refuses it, so the last character picks
    // one: "TQ==" goes to the padded variant and "TQ" to the other.
    const bool padded = !text.empty() && text.back() == '=';
    return Decode(
        text, padded ? sodium_base64_VARIANT_ORIGINAL : sodium_base64_VARIANT_ORIGINAL_NO_PADDING);
}

std::string HmacSha256(std::string_view key, std::string_view message) {
    EnsureSodium();
    // The init, update and final steps accept a key of any length, while the one-shot call wants
    // exactly 32 bytes.
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(key.data()),
                                key.size());
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(message.data()),
                                  message.size());
    std::string mac(crypto_auth_hmacsha256_BYTES, '\0');
    crypto_auth_hmacsha256_final(&state, reinterpret_cast<unsigned char*>(mac.data()));
    return mac;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // The sizes must match first, as sodium_memcmp reads the same number of bytes from both.
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string RandomBytes(std::size_t count) {
    EnsureSodium();
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), bytes.size());
    return bytes;
}

std::string RandomUuid() {
    std::string bytes = RandomBytes(16);
    // Sets the version and variant bits: in byte 6 the high digit becomes 4, so 0xab turns into
    // 0x4b, and in byte 8 the top two bits become 10, so 0xff turns into 0xbf.
    bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);
    const std::string hex = engine::ToHex(bytes);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" +
           hex.substr(16, 4) + "-" + hex.substr(20);
}

std::string RandomLetters(std::size_t count) {
    EnsureSodium();
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        // The bound leaves out the array's closing zero, giving indexes 0 to 51, and
        // randombytes_uniform avoids the bias of a plain remainder.
        text += kLetters[randombytes_uniform(sizeof kLetters - 1)];
    }
    return text;
}

std::string ContentVersion(std::string_view value) {
    EnsureSodium();
    // 16 bytes make the 32 hex digits. The hash has no key, so equal content gives an equal
    // version.
    std::string digest(16, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(digest.data()), digest.size(),
                       reinterpret_cast<const unsigned char*>(value.data()), value.size(), nullptr,
                       0);
    return engine::ToHex(digest);
}

}  // namespace localserver::backend
