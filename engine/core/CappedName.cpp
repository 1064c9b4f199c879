/*
 * Shortens long UTF-8 names without splitting a character.
 */
#include "engine/core/CappedName.h"

namespace engine {

namespace {

bool ContinuesACharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

}  // namespace

std::string CappedName(std::string_view name) {
    if (name.size() <= kMaxQuotedName) {
        return std::string(name);
    }
    std::size_t cut = kMaxQuotedName;
    // name[cut] is the first byte dropped: if a three-byte character starts at 119, cut steps from
    // 120 to 119.
    while (cut > 0 && ContinuesACharacter(name[cut])) {
        --cut;
    }
    return std::string(name.substr(0, cut)) + "… (" + std::to_string(name.size()) + " bytes)";
}

}  // namespace engine
