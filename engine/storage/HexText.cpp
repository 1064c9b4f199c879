/*
 * Encodes bytes as hexadecimal through libsodium.
 */
#include "engine/storage/HexText.h"

#include <sodium.h>

namespace engine {

std::string ToHex(std::string_view bytes) {
    // One character more than the digits, for the null that sodium_bin2hex writes: 3 bytes need 7.
    std::string hex(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                   bytes.size());
    hex.pop_back();
    return hex;
}

}  // namespace engine
