/*
 * Builds equipment kinds and pieces with few fields filled in; a kind made by WornKind or
 * WeaponKind is handed to Piece, which links the two by id.
 */
#pragma once

#include <memory>
#include <string>

#include "config/records/CombatWeaponConfig.h"
#include "config/records/EquipmentConfigs.h"
#include "persistence/records/ItemRecords.h"

namespace game::core_test {

// Kinds of equipment made in code, one per slot a test needs.
inline std::shared_ptr<EquipmentConfig> WornKind(ItemType slot, const std::string& id) {
    auto config = std::make_shared<BodyEquipmentConfig>();
    config->itemType = slot;
    config->Id = id;
    config->name = id;
    return config;
}

inline std::shared_ptr<EquipmentConfig> WeaponKind(const std::string& id) {
    auto config = std::make_shared<CombatWeaponConfig>();
    config->Id = id;
    config->name = id;
    return config;
}

inline Equipment Piece(const std::string& id, std::shared_ptr<const EquipmentConfig> kind,
                       QualityGrade quality = {}, int level = 1) {
    // The id is copied out before the pointer is moved from below. A null kind yields the config
    // id "unknown" and a null config.
    Equipment piece(id, kind != nullptr ? kind->Id : "unknown", quality, true, level);
    piece.SetConfig(std::move(kind));
    return piece;
}

}  // namespace game::core_test
