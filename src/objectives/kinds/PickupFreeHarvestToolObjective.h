#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "objectives/Objective.h"

namespace game {

class IHarvestToolUpgrade;
class LootHarvestTool;

// Pick up the harvest tool lying in the scene: done once the tool reaches the loot's level,
// current or not.
class PickupFreeHarvestToolObjective : public Objective {
public:
    static constexpr const char* kNoNextLevel = "Next tool level config not found";
    static constexpr const char* kNoLoot = "LootHarvestTool not found in scene";

    int targetLevel = 0;
    engine::Ref<LootHarvestTool> lootHarvestTool;

    static void Describe(engine::Schema<PickupFreeHarvestToolObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructPickupTool(IHarvestToolUpgrade& harvestToolUpgrade);

    void StartObjective() override;
    void CompleteObjective() override;

private:
    void SetupIcon();
    void CompleteIfLevelReached();

    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
    engine::SubscriptionBag levelListener_;
};

}  // namespace game
