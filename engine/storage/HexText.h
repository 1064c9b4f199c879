#pragma once

#include <string>
#include <string_view>

namespace engine {

// The bytes as lower-case hexadecimal text, two digits a byte, in constant time for the bytes'
// values (digests and keys pass through here).
std::string ToHex(std::string_view bytes);

}  // namespace engine
