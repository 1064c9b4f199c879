/*
 * Decides when the scientist's introduction may start and passes the services it needs to the base
 * starter. Injection calls Construct, which hands them on through Store, and ShouldStart then
 * answers from the current objective and checkpoint state.
 */
#include "objectives/popups/ScientistNewFeature.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/states/IGameStateMachine.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/popups/ScientistFeaturePopup.h"

namespace game {

void ScientistNewFeature::Describe(engine::Schema<ScientistNewFeature>& s) {
    s.Base<NewFeatureStarter>();
}

void ScientistNewFeature::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ScientistNewFeature::Construct);
}

void ScientistNewFeature::Construct(IObjectiveSystem& objectiveSystem,
                                    ICheckpointService& checkpoints,
                                    IGameStateMachine& stateMachine) {
    Store(objectiveSystem, checkpoints, stateMachine);
}

// True only between the start objective and the claim. The end objective is also one of the
// popup's kClaimedObjectives, so a claim turns both negated conditions false; either one alone is
// enough to keep the introduction from starting again.
bool ScientistNewFeature::ShouldStart() {
    return Objectives().IsObjectiveCompleted(kStartObjective) &&
           !Objectives().IsObjectiveCompleted(kEndObjective) &&
           !Checkpoints().IsCheckpointCompleted(ScientistFeaturePopup::kRewardCheckpoint);
}

}  // namespace game
