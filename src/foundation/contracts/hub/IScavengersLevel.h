#pragma once

namespace game {

struct ScavengersLevelConfig;

// The scavengers' current level as the layers below the hub read it.
class IScavengersLevel {
public:
    virtual ~IScavengersLevel() = default;
    // Null when the current level index has no configuration.
    virtual const ScavengersLevelConfig* CurrentLevelConfig() = 0;
};

}  // namespace game
