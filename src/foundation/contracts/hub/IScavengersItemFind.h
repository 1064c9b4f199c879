#pragma once

namespace game {

// The item find the scavengers' tent upgrades add.
class IScavengersItemFind {
public:
    virtual ~IScavengersItemFind() = default;
    virtual float GetScavengersUpgradeItemFind() = 0;
};

}  // namespace game
