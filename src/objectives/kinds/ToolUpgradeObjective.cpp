/*
 * Measures the harvest tool's level against a target and completes once it is reached. Check is
 * the one place that copies the level into the progress, reports it and completes; it runs on
 * level changes, when the scene is ready and at the objective's start. Name and sprite are built
 * at the start from services that injection stored, so injection has to come first. The
 * requirement list is worked out anew on each call from the next level's price.
 */
#include "objectives/kinds/ToolUpgradeObjective.h"

#include <memory>
#include <string>

#include "config/records/ResourceConfigs.h"
#include "config/records/WeaponConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/Scene.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/kinds/ToolStepRule.h"

namespace game {

void ToolUpgradeObjective::Describe(engine::Schema<ToolUpgradeObjective>& s) {
    s.Base<Objective>();
    s.Field("targetLevel", &ToolUpgradeObjective::targetLevel);
    s.Field("weaponUpgradeBuilding", &ToolUpgradeObjective::weaponUpgradeBuilding);
}

void ToolUpgradeObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ToolUpgradeObjective::ConstructToolUpgrade);
}

void ToolUpgradeObjective::ConstructToolUpgrade(IHarvestToolUpgrade& harvestToolUpgrade,
                                                ISceneService& sceneService, IInventory& inventory,
                                                ILocalizationService& localizationService) {
    harvestToolUpgrade_ = &harvestToolUpgrade;
    inventory_ = &inventory;
    localizationService_ = &localizationService;
    listeners_.Clear();
    listeners_.Add(harvestToolUpgrade.OnToolLevelUpdated(), [this] { Check(); });
    listeners_.Add(sceneService.OnSceneChangeStarted(), [this] { listeners_.Clear(); });
    if (BuildingBehaviour* camp = weaponUpgradeBuilding.Get()) {
        SetFollowTarget(camp->transform());
    }
    // The callback may run later, so it goes through a Ref instead of a captured this, and does
    // nothing when the Ref no longer resolves.
    Scene::Ready([self = engine::Ref<ToolUpgradeObjective>(this)] {
        if (ToolUpgradeObjective* objective = self.Get()) {
            objective->Check();
        }
    });
}

// Texts come first because Check can complete the objective on the spot when the tool is already
// at the target, and its report should carry the finished name.
void ToolUpgradeObjective::StartObjective() {
    SetupTexts();
    Check();
    Objective::StartObjective();
}

void ToolUpgradeObjective::SetupTexts() {
    objectiveName = localizationService_->GetLocalizedString("OBJECTIVE_UPGRADE_TOOL_INDEX",
                                                             {std::to_string(targetLevel)});
    const auto config = harvestToolUpgrade_->GetToolsConfig();
    // Looks one level above the tool, not at targetLevel: with the tool at 2 and a target of 4,
    // the name says 4 while the sprite is that of level 3.
    const WeaponUpgradeConfig* next =
        config != nullptr ? config->GetUpgradeConfig(harvestToolUpgrade_->GetToolLevel() + 1)
                          : nullptr;
    // The name is already set by now; only primarySprite keeps its earlier value.
    if (next == nullptr) {
        engine::log::Error(gameObject()->Name() + ": Next tool level config not found");
        return;
    }
    primarySprite = engine::AssetRef<engine::Sprite>(
        next->weaponSprite,
        std::make_shared<const engine::Sprite>(engine::Sprite{next->weaponSprite, {}, 100.0F}));
}

void ToolUpgradeObjective::Check() {
    // Guards a call made before injection has stored the service.
    if (harvestToolUpgrade_ == nullptr) {
        return;
    }
    // Progress is the absolute level, not the levels gained: a tool at 2 with a target of 3 stands
    // at 2 of 3 from the start.
    pointsCollected = harvestToolUpgrade_->GetToolLevel();
    if (IObjectiveSystem* system = ObjectiveSystem()) {
        system->OnProgressUpdated(*this);
    }
    // Check keeps being called after the target is met, so Completed() stops a second completion.
    if (pointsCollected >= targetLevel && !Completed()) {
        CompleteObjective();
    }
}

std::vector<ObjectiveResourcePack> ToolUpgradeObjective::GetObjectiveRequirements() {
    const WeaponUpgradeConfig* next =
        harvestToolUpgrade_ != nullptr ? harvestToolUpgrade_->GetUpgradeToNextLevel() : nullptr;
    if (next == nullptr) {
        return {};
    }
    // inventory_ is set in the same injection as harvestToolUpgrade_, so a config found above
    // means it is set too. No entry asks for a tick here.
    return MissingUpgradeResources(*next, *inventory_, false);
}

}  // namespace game
