#pragma once

#include <vector>

namespace game {

struct ResourcePack;

// The requirement packs of the scavengers' current-level upgrades still open to the player: not
// claimed, not locked and not in progress; empty packs are left out.
class IScavengerUpgradeNeeds {
public:
    virtual ~IScavengerUpgradeNeeds() = default;
    virtual std::vector<ResourcePack> OpenUpgradeRequirements() = 0;
};

}  // namespace game
