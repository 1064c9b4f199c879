/*
 * Watches the truck's level and leads the camera to the truck. The level is checked along two
 * paths, Check on each Update and LevelReached on the level event, and both guard with Completed()
 * so that whichever comes second does nothing. Locating the truck is a separate loop:
 * locatingTruck_ asks Update to keep trying until LocateTruck finds a transform, and a change of
 * the truck's visuals raises the flag again.
 */
#include "objectives/kinds/LevelUpTruckObjective.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/hub/IGarageDialogs.h"
#include "foundation/contracts/hub/IGarageProgressService.h"
#include "foundation/contracts/hub/IVehicleVisualsChanger.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/kinds/TruckLook.h"
#include "objectives/kinds/UpgradeTruckObjective.h"

namespace game {

void LevelUpTruckObjective::Describe(engine::Schema<LevelUpTruckObjective>& s) {
    s.Base<Objective>();
    s.Field("targetLevel", &LevelUpTruckObjective::targetLevel);
    s.Field("vehicleVisualsChanger", &LevelUpTruckObjective::vehicleVisualsChanger);
}

void LevelUpTruckObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &LevelUpTruckObjective::ConstructLevelUpTruck);
}

void LevelUpTruckObjective::ConstructLevelUpTruck(IGarageProgressService& garageProgress,
                                                  IGarageDialogs& garageDialogs) {
    garageProgress_ = &garageProgress;
    garageDialogs_ = &garageDialogs;
    // Logged without stopping: the level can still be reached and judged, only the follow target
    // and the flash depend on the looks.
    if (vehicleVisualsChanger.Get() == nullptr) {
        engine::log::Error("[LevelUpTruckObjective] " + Label() +
                           " has no truck looks; the camera has no truck to show");
    }
}

void LevelUpTruckObjective::OnEnable() {
    if (garageProgress_ != nullptr) {
        // The handler only raises the flag; the next Update fetches the new look's transform, and
        // the old target stays until then.
        visualsChanged_ = engine::ScopedSubscription(garageProgress_->OnCarVisualsIndexChanged(),
                                                     [this](int) { locatingTruck_ = true; });
    }
}

void LevelUpTruckObjective::OnDisable() {
    visualsChanged_.Reset();
    // Made in StartObjective, so enabling again does not bring it back; from then on the check in
    // Update notices the level.
    levelUpdated_.Reset();
}

void LevelUpTruckObjective::Report(int points) {
    pointsCollected = points;
    ObjectiveSystem()->OnProgressUpdated(*this);
}

bool LevelUpTruckObjective::Check() {
    IObjectiveSystem* system = ObjectiveSystem();
    // The system is tested first because the rest of the condition and Report both use it.
    if (system == nullptr || system->GetCurrentObjective() != this || Completed() ||
        garageProgress_ == nullptr) {
        return false;
    }
    const int index = garageProgress_->GetVehicleCurrentLevelIndex();
    if (index < targetLevel) {
        return false;
    }
    // Index to panel count: with targetLevel 2 the requirement is 3, and a truck at index 2
    // reports 3 of 3. A truck already at index 4 reports 5.
    Report(index + 1);
    CompleteObjective();
    return Completed();
}

void LevelUpTruckObjective::StartObjective() {
    // The waypoint and the compass take the truck when its look is there already.
    LocateTruck();
    Objective::StartObjective();
    // A truck that is already at the level completes here, and no level listener is needed.
    if (Check() || garageProgress_ == nullptr) {
        return;
    }
    Report(garageProgress_->GetVehicleCurrentLevelIndex() + 1);
    levelUpdated_ = engine::ScopedSubscription(garageProgress_->OnCarLevelUpdated(),
                                               [this](int index) { LevelReached(index); });
    // Update searches only if no target is known by now.
    locatingTruck_ = FollowTarget() == nullptr;
}

void LevelUpTruckObjective::LevelReached(int levelIndex) {
    // The event's index decides whether the target is met, while the reported number is read from
    // the garage service.
    if (levelIndex < targetLevel || Completed()) {
        return;
    }
    Report(garageProgress_->GetVehicleCurrentLevelIndex() + 1);
    CompleteObjective();
}

void LevelUpTruckObjective::LocateTruck() {
    // When there is no look yet the flag is left as it was, so a running search goes on.
    if (engine::Transform* truck = CurrentTruckTransform(vehicleVisualsChanger.Get())) {
        SetFollowTarget(truck);
        locatingTruck_ = false;
    }
}

// The truck's look may be made some frames later; it is looked for each frame until it is.
void LevelUpTruckObjective::Update() {
    if (locatingTruck_) {
        LocateTruck();
    }
    Check();
}

void LevelUpTruckObjective::OnObjectiveClicked() {
    IObjectiveSystem* system = ObjectiveSystem();
    if (system != nullptr &&
        system->IsObjectiveCompleted(UpgradeTruckObjective::kGarageOpenedObjectiveId)) {
        garageDialogs_->OpenGarageDialog({});
        return;
    }
    Objective::OnObjectiveClicked();
}

void LevelUpTruckObjective::OnCameraPanned() {
    Objective::OnCameraPanned();
    IVehicleVisualsChanger* changer = vehicleVisualsChanger.Get();
    if (IVehicleVisuals* visuals = changer != nullptr ? changer->CurrentVisuals() : nullptr) {
        visuals->Flash();
    }
}

}  // namespace game
