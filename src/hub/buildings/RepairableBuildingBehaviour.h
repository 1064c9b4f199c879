#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

class ResourceBaseConfig;

// A building the player repairs with resources, not built yet beyond the events its sounds
// follow: resources placed (with their configuration) and the assembly completed.
class RepairableBuildingBehaviour final : public engine::Component {
public:
    engine::Event<> OnAssembleCompleted;
    engine::Event<const ResourceBaseConfig&> OnResourcesPlaced;
};

}  // namespace game
