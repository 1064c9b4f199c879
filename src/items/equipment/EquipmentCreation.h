#pragma once

#include <memory>
#include <optional>
#include <string>

#include "config/balance/QualityGrade.h"
#include "config/records/EquipmentConfigs.h"
#include "config/records/ResourceConfigs.h"
#include "persistence/records/ItemRecords.h"

namespace game {

// The request to make one piece of equipment; without an id the piece gets a fresh one.
struct EquipmentCreation {
    std::string configId;
    QualityGrade quality;
    int upgradeLevel = 0;
    std::optional<std::string> id;
};

// A 36-character lower-case GUID drawn from the game's seedable random source, so a seeded run
// makes the same ids again.
std::string NewEquipmentId();

// A new piece, marked new, linked to its configuration and token.
Equipment CreateEquipment(const EquipmentCreation& request,
                          std::shared_ptr<const EquipmentConfig> config,
                          std::shared_ptr<const TokenResourceConfig> token);

}  // namespace game
