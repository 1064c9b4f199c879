#include "objectives/hud/ObjectiveTimedJob.h"

#include <utility>

#include "config/records/GarageConfig.h"
#include "config/records/WeaponConfig.h"
#include "engine/render/Sprite.h"
#include "foundation/contracts/hub/BuildingBehaviour.h"
#include "foundation/contracts/hub/ICampBuilding.h"
#include "foundation/contracts/hub/IGarageObjectivesService.h"
#include "foundation/contracts/hub/IGarageProgressService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/hub/IRepairableBuilding.h"
#include "objectives/kinds/AssembleObjective.h"
#include "objectives/kinds/ToolUpgradeObjective.h"
#include "objectives/kinds/UpgradeTruckObjective.h"

namespace game {

namespace {

ObjectiveTimedJob Idle() {
    return {ObjectiveTimedJob::State::Idle, 0.0F, 0, nullptr};
}

ObjectiveTimedJob Running(float fraction, int secondsLeft) {
    return {ObjectiveTimedJob::State::Running, fraction, secondsLeft, nullptr};
}

ObjectiveTimedJob Claim(std::shared_ptr<const engine::Sprite> sprite) {
    return {ObjectiveTimedJob::State::Claim, 0.0F, 0, std::move(sprite)};
}

}  // namespace

ObjectiveTimedJob ObjectiveTimedJobReader::Read(Objective& objective) const {
    if (auto* tool = dynamic_cast<ToolUpgradeObjective*>(&objective)) {
        const BuildingBehaviour* building = tool->WeaponUpgradeBuilding();
        const ICampBuilding* camp = tool->WeaponUpgradeCamp();
        if (building == nullptr || camp == nullptr) {
            return Idle();
        }
        if (camp->IsToolUpgradeInProgress()) {
            return Running(building->ActionProgress(), building->SecondsLeft());
        }
        if (!camp->IsToolUpgradeCompleted() || camp->CampNeedsUpgrade()) {
            return Idle();
        }
        const auto config = harvestToolUpgrade_.GetToolsConfig();
        const WeaponUpgradeConfig* next =
            config != nullptr ? config->GetUpgradeConfig(harvestToolUpgrade_.GetToolLevel() + 1)
                              : nullptr;
        return Claim(next != nullptr && !next->weaponSprite.empty()
                         ? std::make_shared<const engine::Sprite>(
                               engine::Sprite{next->weaponSprite, {}, 100.0F})
                         : nullptr);
    }
    if (auto* assemble = dynamic_cast<AssembleObjective*>(&objective)) {
        const IRepairableBuilding* building = assemble->RepairableBuildingBehaviour();
        if (building == nullptr || !building->IsRepairInProgress()) {
            return Idle();
        }
        if (building->SecondsLeft() > 0) {
            return Running(building->ActionProgress(), building->SecondsLeft());
        }
        return Claim(building->BuildingSprite().Shared());
    }
    if (dynamic_cast<UpgradeTruckObjective*>(&objective) != nullptr) {
        const int level = garageProgress_.GetVehicleCurrentLevelIndex();
        const int index = garageObjectives_.GetCurrentObjectiveIndex();
        if (index < 0) {
            return Idle();
        }
        if (garageObjectives_.IsObjectiveInProgress(level, index)) {
            const CarLevelObjectivesConfig* config =
                garageObjectives_.GetLevelObjectiveConfig(level, index);
            const int duration = config != nullptr ? config->objectiveDurationInSeconds : 0;
            const int secondsLeft = garageObjectives_.GetObjectiveSecondsLeft(level, index);
            // The truck's bar empties as its time passes.
            return Running(duration > 0
                               ? static_cast<float>(secondsLeft) / static_cast<float>(duration)
                               : 0.0F,
                           secondsLeft);
        }
        if (!garageObjectives_.IsObjectiveCompleted(level, index) ||
            garageObjectives_.IsObjectiveClaimed(level, index)) {
            return Idle();
        }
        return Claim(objective.primarySprite.Shared());
    }
    return {};
}

}  // namespace game
