#pragma once

namespace game {

// The run's loot bonus on gathered resources.
class IResourceMultiplierService {
public:
    virtual ~IResourceMultiplierService() = default;
    // Also true while the increased-loot product or VIP keeps the bonus on.
    virtual bool LootMultiplierActive() = 0;
    // Sets only this run's bonus.
    virtual void SetLootMultiplierActive(bool active) = 0;
    // Pays the bonus once per run, however often it is called.
    virtual void CollectMultipliedResources() = 0;
};

}  // namespace game
