/*
 * Completes at start if the nests entry reports an earlier play, and otherwise stays open; a tap
 * leads to the map. It holds no subscription, so the answer is read once per StartObjective.
 */
#include "objectives/kinds/VisitZombieNestsObjective.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/nests/IZombieNestsEntry.h"
#include "objectives/IObjectiveSystem.h"

namespace game {

void VisitZombieNestsObjective::Describe(engine::Schema<VisitZombieNestsObjective>& s) {
    s.Base<Objective>();
}

void VisitZombieNestsObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &VisitZombieNestsObjective::ConstructVisitZombieNests);
}

void VisitZombieNestsObjective::ConstructVisitZombieNests(IObjectiveSystem& objectiveSystem,
                                                          IZombieNestsEntry& zombieNests) {
    objectiveSystem_ = &objectiveSystem;
    zombieNests_ = &zombieNests;
}

// The base start runs before the check, so completion happens on an objective that has already
// started. If injection has not happened, the null test ends the method before objectiveSystem_ is
// used.
void VisitZombieNestsObjective::StartObjective() {
    Objective::StartObjective();
    if (zombieNests_ == nullptr || !zombieNests_->IsPlayedAtLeastOnce()) {
        return;
    }
    pointsCollected = 1;
    objectiveSystem_->OnProgressUpdated(*this);
    CompleteObjective();
}

void VisitZombieNestsObjective::OnObjectiveClicked() {
    if (zombieNests_ != nullptr) {
        zombieNests_->OpenZombieNestsMap();
    }
}

}  // namespace game
