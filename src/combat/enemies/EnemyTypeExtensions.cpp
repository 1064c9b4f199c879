/*
 * Recognises boss kinds by their enum names, so renaming a kind can change how it is treated.
 */
#include "combat/enemies/EnemyTypeExtensions.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "config/records/EnemyConfigs.h"

namespace game {

bool EnemyTypeExtensions::IsBossEnemyType(EnemyType type) {
    const auto name = EnumName(type);
    if (!name) {
        return false;
    }
    std::string lower(*name);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("boss") != std::string::npos;
}

void EnemyTypeExtensions::RemoveAllBosses(EnemyType& mask) {
    auto bits = static_cast<unsigned>(mask);
    for (const auto& [kind, name] : EnumInfo<EnemyType>::entries) {
        if (IsBossEnemyType(kind)) {
            // With mask 0b0110 and a boss bit of 0b0010, 0b0100 remains.
            bits &= ~static_cast<unsigned>(kind);
        }
    }
    mask = static_cast<EnemyType>(static_cast<int>(bits));
}

}  // namespace game
