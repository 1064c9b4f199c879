/*
 * Hides a tool upgrade that the player has outgrown or already taken; on pickup, sets the tool's
 * level and records the Id. Injection starts it all: Construct stores both services and schedules
 * Init, which reaches OnInit, and a later PickUp in the base calls PickupEvent.
 */
#include "economy/loot/LootHarvestTool.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "world/services/IWorldObjectsSaveService.h"

namespace game {

void LootHarvestTool::Describe(engine::Schema<LootHarvestTool>& s) {
    s.Base<LootPickable>();
    s.Field("targetLevel", &LootHarvestTool::targetLevel);
}

void LootHarvestTool::InjectFrom(engine::IInstantiator& instantiator) {
    LootPickable::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &LootHarvestTool::Construct);
}

// Nothing else initialises it, so it waits for its scene itself.
void LootHarvestTool::Construct(IHarvestToolUpgrade& harvestToolUpgradeService,
                                IWorldObjectsSaveService& worldObjectsSaveService) {
    // Both are stored before Init is scheduled, since OnInit uses them without a null check.
    harvestToolUpgradeService_ = &harvestToolUpgradeService;
    worldObjectsSaveService_ = &worldObjectsSaveService;
    InitWhenSceneReady();
}

void LootHarvestTool::OnInit() {
    const bool collected = !Id.empty() && worldObjectsSaveService_->IsUniqueItemCollected(Id);
    // The comparison is strict: with the tool at level 2, a targetLevel of 1 is hidden, while 2
    // and 3 stay. Without an Id only the level can hide the item.
    if (collected || targetLevel < harvestToolUpgradeService_->GetToolLevel()) {
        gameObject()->SetActive(false);
    }
}

void LootHarvestTool::PickupEvent() {
    if (harvestToolUpgradeService_ == nullptr) {
        return;
    }
    harvestToolUpgradeService_->UpgradeToLevel(targetLevel);
    if (!Id.empty()) {
        worldObjectsSaveService_->AddUniqueItemToCollected(Id);
    }
}

}  // namespace game
