/*
 * Completes when the player's own object enters the trigger, with progress going from 0 to 1. The
 * trigger ignores which objective is current, while Update tries the fallback only when this one
 * is current or there is no objective system.
 */
#include "objectives/kinds/GoToAreaObjective.h"

#include "engine/di/Instantiator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "objectives/IObjectiveSystem.h"
#include "player/behaviour/PlayerBehaviour.h"

namespace game {

void GoToAreaObjective::Describe(engine::Schema<GoToAreaObjective>& s) {
    s.Base<Objective>();
    s.Field("materialController", &GoToAreaObjective::materialController);
}

void GoToAreaObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &GoToAreaObjective::ConstructGoToArea);
}

void GoToAreaObjective::ConstructGoToArea() {
    SetFollowTarget(transform());
}

void GoToAreaObjective::Report(int points) {
    pointsCollected = points;
    if (IObjectiveSystem* system = ObjectiveSystem()) {
        system->OnProgressUpdated(*this);
    }
}

void GoToAreaObjective::StartObjective() {
    // Puts the points back to 0 before the base starts, so a repeated start does not show the old
    // progress.
    Report(0);
    Objective::StartObjective();
}

void GoToAreaObjective::Update() {
    IObjectiveSystem* system = ObjectiveSystem();
    if (system == nullptr || system->GetCurrentObjective() == this) {
        CompleteWithFallbackObjective();
    }
}

void GoToAreaObjective::OnTriggerEnter(engine::Collider& other) {
    const PlayerBehaviour* player = PlayerBehaviour::Instance();
    // Compares with the player's exact game object, so a collider on a child object of the player
    // does not count.
    if (Completed() || player == nullptr || other.gameObject() != player->gameObject()) {
        return;
    }
    Report(1);
    CompleteObjective();
}

void GoToAreaObjective::OnCameraPanned() {
    if (IObjectiveFlash* flash = materialController.Get()) {
        flash->ObjectiveFlash();
    }
}

}  // namespace game
