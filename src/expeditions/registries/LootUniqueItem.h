#pragma once

#include "economy/loot/LootResource.h"

namespace game {

class IUniqueItemRegistryService;

// A unique item lying in a level: registered and marked by a waypoint while enabled, and
// remembered as collected for good once picked up, so it never shows again in any run.
class LootUniqueItem final : public LootResource {
public:
    static void Describe(engine::Schema<LootUniqueItem>& s) { s.Base<LootResource>(); }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructItem(IUniqueItemRegistryService& uniqueItemRegistryService);

    void OnEnable() override;
    void OnDisable() override;
    void PickupEvent() override;
    bool IsCollected() override;

private:
    void AddWaypoint();
    void RemoveWaypoint();

    IUniqueItemRegistryService* uniqueItemRegistryService_ = nullptr;
    engine::ScopedSubscription pickupWaypoint_;
};

}  // namespace game
