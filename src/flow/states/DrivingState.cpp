/*
 * Starts hiding the curtain with a delay of 0.3 and, without waiting for that to finish, unpauses
 * the tickables, so they can run while it is still up.
 */
#include "flow/states/DrivingState.h"

#include "foundation/curtains/ILoadingProgressCurtain.h"
#include "foundation/frame/IBootstrapTickableManager.h"

namespace game {

DrivingState::DrivingState(IGameStateMachine&, ILoadingProgressCurtain& progressCurtain,
                           IBootstrapTickableManager& tickableManager)
    : progressCurtain_(progressCurtain), tickableManager_(tickableManager) {}

void DrivingState::Enter() {
    progressCurtain_.HideWithDelay(0.3F).Forget();
    tickableManager_.SetIsPaused(false);
}

}  // namespace game
