/*
 * Finds configurations by scanning the database's lists in order, returning shared pointers that
 * keep the found record alive for the piece holding it.
 */
#include "items/equipment/EquipmentLinks.h"

namespace game {

std::shared_ptr<const EquipmentConfig> FindSharedEquipmentConfig(const DatabaseConfig& database,
                                                                 const std::string& configId) {
    for (const auto& candidate : database.equipment) {
        // The null check comes first because a reference may be unresolved; such entries are
        // skipped.
        if (candidate.Get() != nullptr && candidate.Get()->Id == configId) {
            return candidate.Shared();
        }
    }
    return nullptr;
}

std::shared_ptr<const TokenResourceConfig> FindSharedTokenConfig(const DatabaseConfig& database,
                                                                 ItemType itemType,
                                                                 ItemQuality quality) {
    for (const auto& resource : database.resourcesConfigs) {
        // The list mixes resource kinds: the cast gives null for anything but a token, and for an
        // empty reference, while sharing ownership with the original pointer.
        auto token = std::dynamic_pointer_cast<const TokenResourceConfig>(resource.Shared());
        if (token && token->itemType == itemType && token->quality.quality == quality) {
            return token;
        }
    }
    return nullptr;
}

}  // namespace game
