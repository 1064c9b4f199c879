#pragma once

#include <memory>
#include <vector>

#include "engine/assets/NamedAsset.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"

namespace game {

struct ExpeditionLevelConfigEditor {
    int enemyLevel = 0;

    static void Describe(engine::Schema<ExpeditionLevelConfigEditor>& s);
};

// One zone and its levels, by level index.
class ExpeditionZoneConfigEditor : public engine::NamedAsset {
public:
    ExpeditionZoneName ZoneName = ExpeditionZoneName::VacationDistrict;
    std::vector<ExpeditionLevelConfigEditor> Levels;

    static void Describe(engine::Schema<ExpeditionZoneConfigEditor>& s);
};

// Made by the configuration service: the zones in ascending zone order.
struct ExpeditionsConfig {
    std::vector<std::shared_ptr<const ExpeditionZoneConfigEditor>> expeditionZones;
};

}  // namespace game
