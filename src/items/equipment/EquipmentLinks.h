#pragma once

#include <memory>
#include <string>

#include "config/records/DatabaseConfig.h"

namespace game {

// The database's equipment configuration of an id, shared so a piece can keep it; null when
// the database holds none.
std::shared_ptr<const EquipmentConfig> FindSharedEquipmentConfig(const DatabaseConfig& database,
                                                                 const std::string& configId);
// The first token of the slot and quality (any grade); null when there is none.
std::shared_ptr<const TokenResourceConfig> FindSharedTokenConfig(const DatabaseConfig& database,
                                                                 ItemType itemType,
                                                                 ItemQuality quality);

}  // namespace game
