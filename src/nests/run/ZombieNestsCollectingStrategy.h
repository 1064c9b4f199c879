#pragma once

#include "foundation/contracts/items/IInventoryCollectingTracker.h"

namespace game {

class IZombieNestsCoreFacade;

// A nest run's gains: harvesting, kills and debug grants. Each counted resource gain also goes
// into the unfinished nest, which restores it after a restart; equipment is not saved there.
class ZombieNestsCollectingStrategy final : public IInventoryCollectingStrategy {
public:
    explicit ZombieNestsCollectingStrategy(IZombieNestsCoreFacade& coreFacade)
        : coreFacade_(coreFacade) {}

    bool Counts(std::string_view source) const override;
    void OnResourceCounted(const std::string& key, int amount) override;
    void OnEquipmentCounted(const Equipment&) override {}

private:
    IZombieNestsCoreFacade& coreFacade_;
};

}  // namespace game
