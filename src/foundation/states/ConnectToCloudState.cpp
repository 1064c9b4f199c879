/*
 * Takes one of two routes from a connection check to InitializationState: with a connection a
 * warning is logged first, without one the state moves on directly. Both routes end in
 * ContinueWithoutCloud, so the curtain update and the transition are written once.
 */
#include "foundation/states/ConnectToCloudState.h"

#include "config/time/ITimeService.h"
#include "engine/core/Log.h"
#include "foundation/curtains/ILoadingProgressCurtain.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/InitializationState.h"

namespace game {

ConnectToCloudState::ConnectToCloudState(IGameStateMachine& stateMachine, ITimeService& timeService,
                                         ILoadingProgressCurtain& progressCurtain)
    : stateMachine_(stateMachine), timeService_(timeService), progressCurtain_(progressCurtain) {}

void ConnectToCloudState::Enter() {
    if (timeService_.HasConnection()) {
        SynchronizeWithCloud();
    } else {
        ContinueWithoutCloud();
    }
}

void ConnectToCloudState::ContinueWithoutCloud() {
    // Set before the transition, because Enter creates the next state and runs its entry before it
    // returns.
    progressCurtain_.SetProgress(0.6F, 1.0F);
    stateMachine_.Enter<InitializationState>();
}

void ConnectToCloudState::SynchronizeWithCloud() {
    engine::log::Warning(
        "[ConnectToCloudState] Cloud synchronisation is not available; playing with the "
        "records on this device");
    ContinueWithoutCloud();
}

}  // namespace game
