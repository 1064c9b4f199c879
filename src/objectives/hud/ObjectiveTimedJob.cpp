/*
 * Works out from an objective's kind how its timed job stands and packs the answer for display.
 * Read tests the kinds in turn, asks the matching building or the garage services about the job,
 * and wraps the result with Idle, Running or Claim. The reader stores nothing between calls, so a
 * caller that wants to know whether the display changed compares two results with SameShown.
 */
#include "objectives/hud/ObjectiveTimedJob.h"

#include <utility>

#include "config/records/GarageConfig.h"
#include "config/records/WeaponConfig.h"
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
    ObjectiveTimedJob job;
    job.state = ObjectiveTimedJob::State::Idle;
    return job;
}

ObjectiveTimedJob Running(float fraction, int secondsLeft, bool hidesBadge = false) {
    ObjectiveTimedJob job;
    job.state = ObjectiveTimedJob::State::Running;
    job.fraction = fraction;
    job.secondsLeft = secondsLeft;
    job.hidesBadge = hidesBadge;
    return job;
}

ObjectiveTimedJob Claim(SpriteAddress address) {
    ObjectiveTimedJob job;
    job.state = ObjectiveTimedJob::State::Claim;
    job.spriteAddress = std::move(address);
    return job;
}

// The job keeps the sprite's address: it must be the building's or objective's own field.
ObjectiveTimedJob Claim(const engine::AssetRef<engine::Sprite>&& sprite) = delete;
// Only the pointer is kept, so the field's owner must outlive the job. SameShown compares this
// pointer too, so repeated reads of one field count as the same sprite.
ObjectiveTimedJob Claim(const engine::AssetRef<engine::Sprite>& sprite) {
    ObjectiveTimedJob job;
    job.state = ObjectiveTimedJob::State::Claim;
    job.sprite = &sprite;
    return job;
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
        // A completed upgrade still gives Idle while the camp itself needs upgrading, so the badge
        // asks for no claim then.
        if (!camp->IsToolUpgradeCompleted() || camp->CampNeedsUpgrade()) {
            return Idle();
        }
        const auto config = harvestToolUpgrade_.GetToolsConfig();
        // The badge takes the sprite one level above the current tool: at level 2, the config of
        // level 3. Without such a config the claim is still returned, with a default address.
        const WeaponUpgradeConfig* next =
            config != nullptr ? config->GetUpgradeConfig(harvestToolUpgrade_.GetToolLevel() + 1)
                              : nullptr;
        return Claim(next != nullptr ? next->weaponSprite : SpriteAddress());
    }
    if (auto* assemble = dynamic_cast<AssembleObjective*>(&objective)) {
        const IRepairableBuilding* building = assemble->RepairableBuildingBehaviour();
        // Casting a null building gives null, so the timer test below also guards the calls on
        // building.
        const auto* timer = dynamic_cast<const BuildingBehaviour*>(building);
        // The seconds are 0 both before the building's first timer step (just started, just
        // entered, offline) and once the time is up; only the progress tells them apart.
        if (timer == nullptr || !building->IsRepairInProgress() ||
            timer->ActionProgress() <= 0.0F) {
            return Idle();
        }
        if (timer->ActionProgress() < 1.0F) {
            return Running(timer->ActionProgress(), timer->SecondsLeft(), true);
        }
        // Reached while the repair still counts as in progress but its progress is 1 or more; at
        // 0.4 the branch above returns Running.
        return Claim(building->BuildingSprite());
    }
    if (dynamic_cast<UpgradeTruckObjective*>(&objective) != nullptr) {
        const int level = garageProgress_.GetVehicleCurrentLevelIndex();
        const int index = garageObjectives_.GetCurrentObjectiveIndex();
        // Tested before the index is passed to the garage calls below.
        if (index < 0) {
            return Idle();
        }
        if (garageObjectives_.IsObjectiveInProgress(level, index)) {
            const CarLevelObjectivesConfig* config =
                garageObjectives_.GetLevelObjectiveConfig(level, index);
            // With a duration of 60 and 45 seconds left, the fraction is 45 / 60 = 0.75. A missing
            // config gives duration 0, which skips the division and yields 0.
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
        return Claim(objective.primarySprite);
    }
    return {};
}

}  // namespace game
