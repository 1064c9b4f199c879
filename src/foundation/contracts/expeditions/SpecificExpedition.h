#pragma once

#include "foundation/contracts/expeditions/ExpeditionZoneName.h"

namespace game {

// One level by zone and 0-based level index; level index -1 stands for "no such level".
struct SpecificExpedition {
    ExpeditionZoneName zoneName = ExpeditionZoneName::VacationDistrict;
    int levelIndex = 0;

    SpecificExpedition() = default;
    SpecificExpedition(ExpeditionZoneName zone, int level) : zoneName(zone), levelIndex(level) {}

    friend bool operator==(const SpecificExpedition&, const SpecificExpedition&) = default;
};

}  // namespace game
