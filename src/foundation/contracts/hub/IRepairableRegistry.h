#pragma once

#include <vector>

namespace game {

class IRepairableBuilding;
class MapChunk;

// A registered repairable building with the chunk it stands in (null before its chunk set it up).
struct RegisteredRepairable {
    const IRepairableBuilding* building = nullptr;
    const MapChunk* chunk = nullptr;
};

// The loaded scene's repairable buildings as the layers below the hub read them.
class IRepairableRegistry {
public:
    virtual ~IRepairableRegistry() = default;
    // In registration order; empty between scenes.
    virtual std::vector<RegisteredRepairable> RegisteredRepairables() const = 0;
};

}  // namespace game
