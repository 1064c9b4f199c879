/*
 * Binds the truck's list of model addresses and picks one by index.
 */
#include "config/records/VehicleVisualsConfig.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace game {

void VehicleVisualsConfig::Describe(engine::Schema<VehicleVisualsConfig>& s) {
    s.Base<CarVisualsConfig>();
    s.Field("CarVisualsLevels", &VehicleVisualsConfig::CarVisualsLevels);
}

const std::string* VehicleVisualsConfig::GetVisualsTemplate(int levelIndex) const {
    if (CarVisualsLevels.empty()) {
        engine::log::Error("VehicleVisualsConfig has no truck visuals; visuals " +
                           std::to_string(levelIndex) + " places nothing");
        return nullptr;
    }
    // The empty list has to be handled before this, as last would be -1 and std::clamp is
    // undefined when the upper bound is below the lower. With three entries, index 7 gives entry 2
    // and -1 gives entry 0.
    const int last = static_cast<int>(CarVisualsLevels.size()) - 1;
    return &CarVisualsLevels[static_cast<std::size_t>(std::clamp(levelIndex, 0, last))];
}

}  // namespace game
