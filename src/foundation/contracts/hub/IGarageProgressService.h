#pragma once

#include "engine/core/Event.h"

namespace game {

// The truck's car level and visuals index, kept in the garage record; every call works on the
// record the save service holds.
class IGarageProgressService {
public:
    virtual ~IGarageProgressService() = default;
    // Raised with the new car level index.
    virtual engine::Event<int>& OnCarLevelUpdated() = 0;
    // Raised with the new visuals index.
    virtual engine::Event<int>& OnCarVisualsIndexChanged() = 0;
    // Stops at the number of configured levels (every level done); the level after the new
    // one, when saved, starts over.
    virtual void IncreaseVehicleLevel() = 0;
    // The lower level's objectives start over; nothing below 0.
    virtual void DecreaseVehicleLevel() = 0;
    // 0-based; zone requirements count from 1.
    virtual int GetVehicleCurrentLevelIndex() = 0;
    // Raises the change only when the index differs.
    virtual void SetVehicleVisualsIndex(int index) = 0;
    virtual int GetVehicleVisualsIndex() = 0;
};

}  // namespace game
