#pragma once

#include "config/records/MapConfig.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "objectives/Objective.h"

namespace game {

// Travel to a hub. Its map configuration names the hub; the expedition map's buttons point
// the player there while it runs.
class EnterHubObjective : public Objective {
public:
    engine::AssetRef<MapConfig> mapConfig;

    static void Describe(engine::Schema<EnterHubObjective>& s);
};

}  // namespace game
