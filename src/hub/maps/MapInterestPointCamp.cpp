/*
 * Chooses what the camp's marker shows: the progress popup while a tool upgrade runs, otherwise a
 * list of the resources the tool's next level costs. Construct has to run before Setup, since both
 * branches read the tool service it stores and the list also needs the inventory. The list is
 * filled by a coroutine that adds one entry at a time and may outlive the widget.
 */
#include "hub/maps/MapInterestPointCamp.h"

#include <memory>
#include <vector>

#include "config/records/ResourceConfigs.h"
#include "config/records/WeaponConfig.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IInventory.h"
#include "hub/buildings/CampBehaviour.h"
#include "hub/maps/MapProgressWidget.h"
#include "persistence/records/HubActionRecords.h"
#include "persistence/records/Resource.h"

namespace game {

void MapInterestPointCamp::Describe(engine::Schema<MapInterestPointCamp>& s) {
    s.Base<MapRequirementsPoint>();
}

void MapInterestPointCamp::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &MapInterestPointCamp::Construct);
}

void MapInterestPointCamp::Construct(IUiFactory& uiFactory, IHarvestToolUpgrade& harvestToolUpgrade,
                                     IInventory& inventory) {
    UseFactory(uiFactory);
    harvestToolUpgrade_ = &harvestToolUpgrade;
    inventory_ = &inventory;
}

void MapInterestPointCamp::Setup(CampBehaviour& camp) {
    const WeaponActionData* upgrade = camp.Upgrade();
    // A record alone does not count as a running upgrade: its weapon id must be present and
    // non-empty too, otherwise the requirements are shown.
    const bool inProgress = upgrade != nullptr && upgrade->weaponId && !upgrade->weaponId->empty();
    ShowInProgress(inProgress);
    if (!inProgress) {
        // Setup returns without waiting for the entries, which keep arriving afterwards.
        DisplayNextLevelRequirement().Forget();
        return;
    }
    MapProgressWidget* progress = mapProgressWidget.Get();
    if (progress == nullptr) {
        return;
    }
    // The reward is the tool's next level.
    SpriteAddress reward;
    if (harvestToolUpgrade_ != nullptr) {
        const std::shared_ptr<const WeaponConfig> tools = harvestToolUpgrade_->GetToolsConfig();
        // A tool at level 2 looks up level 3; with no such entry the reward stays a default
        // address.
        if (const WeaponUpgradeConfig* next =
                tools ? tools->GetUpgradeConfig(harvestToolUpgrade_->GetToolLevel() + 1)
                      : nullptr) {
            reward = next->weaponSprite;
        }
    }
    progress->Setup(camp, reward, camp.SecondsLeft() == 0);
}

engine::Task<void> MapInterestPointCamp::DisplayNextLevelRequirement() {
    ClearRequirements();
    if (harvestToolUpgrade_ == nullptr || inventory_ == nullptr ||
        harvestToolUpgrade_->IsMaxLevel()) {
        co_return;
    }
    const std::shared_ptr<const WeaponConfig> tools = harvestToolUpgrade_->GetToolsConfig();
    const WeaponUpgradeConfig* next =
        tools ? tools->GetUpgradeConfig(harvestToolUpgrade_->GetToolLevel() + 1) : nullptr;
    if (next == nullptr) {
        co_return;
    }
    const engine::LifetimeWatch alive = Watch();
    // Each AddRequirement can suspend the loop, so it walks its own copy of the list.
    const std::vector<UpgradeResources> required = next->upgradeResources;
    for (const UpgradeResources& requirement : required) {
        const ResourceBaseConfig* resource = requirement.resource.Get();
        // The widget may be destroyed during a wait. The watch is local to the coroutine, so it
        // can be asked before any member is touched; the remaining rounds then do nothing.
        if (resource == nullptr || alive.Expired()) {
            continue;
        }
        const Resource* held = inventory_->GetResource(resource->key);
        co_await AddRequirement(resource->sprite, requirement.amount,
                                held != nullptr ? held->Amount() : 0);
    }
}

}  // namespace game
