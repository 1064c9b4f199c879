/*
 * Picks the state a chest resumes in from its saved record. OnEnter starts Decide as a detached
 * task, which may first wait for the coloured look to appear and then enters the used, in-progress
 * or waiting state.
 */
#include "expeditions/chests/WorldGambleChestAnimator.h"
#include "expeditions/chests/WorldGambleChestStateMachine.h"
#include "expeditions/chests/states/GambleChestStateDeps.h"
#include "persistence/records/WorldGambleChestModel.h"

namespace game {

void GambleChestDecideState::OnEnter(WorldGambleChest&) {
    Decide().Forget();
}

engine::Task<void> GambleChestDecideState::Decide() {
    // Keeps this state alive across the wait below, even if the machine drops it meanwhile.
    const std::shared_ptr<IState> keep = shared_from_this();
    WorldGambleChest* chest = Current();
    if (chest == nullptr) {
        co_return;
    }
    const WorldGambleChestTypeId rolled = chest->Model().RolledGambleChestTypeId();
    WorldGambleChestAnimator* animator = chest->Animator();
    if (animator != nullptr && animator->ChestVisuals() == nullptr &&
        rolled != WorldGambleChestTypeId::Unknown) {
        co_await animator->PlayAppear(rolled);
        // The wait may outlast the chest or this state's turn, so the pointer from before it must
        // not be used again.
        chest = Current();
        if (chest == nullptr) {
            co_return;
        }
    }
    const WorldGambleChestModel& model = chest->Model();
    // Checked before the start time, so an opened chest whose record still holds a start counts as
    // used. With nothing dropped, a start above 0 resumes the countdown, even one that has run
    // out: the in-progress state then moves on from its first tick with under a second left. A
    // start of 0 means that no unlock has begun.
    if (model.IsRewardsDropped()) {
        stateMachine_.Enter<GambleChestUsedState>(chest_);
    } else if (model.StartTimestamp() > 0) {
        stateMachine_.Enter<GambleChestInProgressState>(chest_);
    } else {
        stateMachine_.Enter<GambleChestWaitingForUnlockState>(chest_);
    }
}

}  // namespace game
