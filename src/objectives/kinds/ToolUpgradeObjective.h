#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "foundation/contracts/hub/BuildingBehaviour.h"
#include "foundation/contracts/hub/ICampBuilding.h"
#include "objectives/Objective.h"

namespace game {

class IHarvestToolUpgrade;
class IInventory;
class ILocalizationService;
class ISceneService;

// Upgrade the harvest tool to a level at the camp: the progress is the tool level, and the
// panel lists what the next level still lacks.
class ToolUpgradeObjective : public Objective {
public:
    int targetLevel = 1;
    engine::Ref<BuildingBehaviour> weaponUpgradeBuilding;  // the camp

    static void Describe(engine::Schema<ToolUpgradeObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructToolUpgrade(IHarvestToolUpgrade& harvestToolUpgrade, ISceneService& sceneService,
                              IInventory& inventory, ILocalizationService& localizationService);

    BuildingBehaviour* WeaponUpgradeBuilding() const { return weaponUpgradeBuilding.Get(); }
    // The camp's own view of the same building; none when the building is no camp.
    ICampBuilding* WeaponUpgradeCamp() const {
        return weaponUpgradeBuilding.As<ICampBuilding>().Get();
    }
    int GetPointsRequirement() override { return targetLevel; }
    // The next level's price less what is held: zero or below once covered; none at the top.
    std::vector<ObjectiveResourcePack> GetObjectiveRequirements() override;
    void StartObjective() override;

private:
    void Check();
    void SetupTexts();

    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
    IInventory* inventory_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    engine::SubscriptionBag listeners_;
};

}  // namespace game
