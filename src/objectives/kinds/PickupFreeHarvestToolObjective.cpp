/*
 * Compares the player's harvest tool level with the level offered by a loot object in the scene.
 * Construction prepares the icon, takes the target level from the loot and subscribes to level
 * updates; StartObjective checks once more. These paths all go through CompleteIfLevelReached,
 * which may be called any number of times because it does nothing once the objective is completed.
 */
#include "objectives/kinds/PickupFreeHarvestToolObjective.h"

#include <memory>

#include "config/records/WeaponConfig.h"
#include "economy/loot/LootHarvestTool.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/render/Sprite.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"

namespace game {

void PickupFreeHarvestToolObjective::Describe(engine::Schema<PickupFreeHarvestToolObjective>& s) {
    s.Base<Objective>();
    s.Field("targetLevel", &PickupFreeHarvestToolObjective::targetLevel);
    s.Field("lootHarvestTool", &PickupFreeHarvestToolObjective::lootHarvestTool);
}

void PickupFreeHarvestToolObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PickupFreeHarvestToolObjective::ConstructPickupTool);
}

void PickupFreeHarvestToolObjective::ConstructPickupTool(IHarvestToolUpgrade& harvestToolUpgrade) {
    harvestToolUpgrade_ = &harvestToolUpgrade;
    SetupIcon();
    LootHarvestTool* loot = lootHarvestTool.Get();
    if (loot == nullptr) {
        engine::log::Error(Label() + ": " + kNoLoot);
        // Leaves before subscribing, so without loot no level update is listened to. The icon has
        // been set up by then and does not depend on the loot.
        return;
    }
    CompleteIfLevelReached();
    SetFollowTarget(loot->transform());
    // The loot's own level replaces the value from the scene data, so later checks compare with
    // what is really lying there.
    targetLevel = loot->TargetLevel();
    levelListener_.Clear();
    levelListener_.Add(harvestToolUpgrade.OnToolLevelUpdated(),
                       [this] { CompleteIfLevelReached(); });
}

void PickupFreeHarvestToolObjective::SetupIcon() {
    // Null when there is no further upgrade; the icon is then left as it was.
    const WeaponUpgradeConfig* next = harvestToolUpgrade_->GetUpgradeToNextLevel();
    if (next == nullptr) {
        engine::log::Error(Label() + ": " + kNoNextLevel);
        return;
    }
    primarySprite = engine::AssetRef<engine::Sprite>(
        next->weaponSprite,
        std::make_shared<const engine::Sprite>(engine::Sprite{next->weaponSprite, {}, 100.0F}));
}

// Without its loot the objective stays open: the level alone does not say it was picked up.
void PickupFreeHarvestToolObjective::CompleteIfLevelReached() {
    // At or above the target counts: for a target of 3, a tool that goes from 2 straight to 4 also
    // completes it.
    if (harvestToolUpgrade_ != nullptr && lootHarvestTool.Get() != nullptr && !Completed() &&
        harvestToolUpgrade_->GetToolLevel() >= targetLevel) {
        CompleteObjective();
    }
}

void PickupFreeHarvestToolObjective::StartObjective() {
    CompleteIfLevelReached();
    Objective::StartObjective();
}

void PickupFreeHarvestToolObjective::CompleteObjective() {
    // The level no longer matters once done, so listening ends here for every way of completing,
    // including calls from outside.
    levelListener_.Clear();
    Objective::CompleteObjective();
}

}  // namespace game
