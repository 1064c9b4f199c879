/*
 * Works out the state of the run from the loot service at each query and raises the change event
 * when the answer differs from the last one.
 */
#include "hub/scavengers/ScavengersStateService.h"

#include "hub/scavengers/IScavengersLootService.h"

namespace game {

ScavengersStateService::~ScavengersStateService() = default;

ScavengeState ScavengersStateService::GetScavengeState() {
    ScavengeState next = ScavengeState::NotStarted;
    if (loot_.IsScavengeInProgress()) {
        next = loot_.GetScavengeSecondsLeft() <= 0.0 ? ScavengeState::ReadyToClaim
                                                     : ScavengeState::InProgress;
    }
    // The new state is stored before the event, so a handler that queries again sees no change and
    // the calls do not recurse.
    const ScavengeState previous = state_;
    state_ = next;
    if (previous != next) {
        onStateChange_.Raise();
    }
    return next;
}

}  // namespace game
