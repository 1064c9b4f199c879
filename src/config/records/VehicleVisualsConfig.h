#pragma once

#include <string>
#include <vector>

#include "config/records/HeldConfigs.h"
#include "engine/schema/Schema.h"

namespace game {

// The truck's models by visuals index, each the address of a template whose root holds its
// VehicleVisuals: the "VehicleVisualsConfig" asset as it loads, handed out as its held
// CarVisualsConfig. Addresses, not references: the models' components belong to the hub,
// which the configuration loads before.
class VehicleVisualsConfig : public CarVisualsConfig {
public:
    std::vector<std::string> CarVisualsLevels;

    // The address at the index clamped into the list; null (logged) for an empty list.
    const std::string* GetVisualsTemplate(int levelIndex) const;

    static void Describe(engine::Schema<VehicleVisualsConfig>& s);
};

}  // namespace game
