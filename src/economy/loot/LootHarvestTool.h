#pragma once

#include <cstdint>

#include "economy/loot/LootPickable.h"

namespace game {

class IHarvestToolUpgrade;
class IWorldObjectsSaveService;

// A harvest-tool upgrade lying in a scene: shown while not collected and the player's tool is
// not past its level; taken, it sets the tool to that level and is collected for good.
class LootHarvestTool final : public LootPickable {
public:
    std::int32_t targetLevel = 0;

    static void Describe(engine::Schema<LootHarvestTool>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IHarvestToolUpgrade& harvestToolUpgradeService,
                   IWorldObjectsSaveService& worldObjectsSaveService);

    std::int32_t TargetLevel() const { return targetLevel; }

protected:
    void OnInit() override;
    void PickupEvent() override;

private:
    IHarvestToolUpgrade* harvestToolUpgradeService_ = nullptr;
    IWorldObjectsSaveService* worldObjectsSaveService_ = nullptr;
};

}  // namespace game
