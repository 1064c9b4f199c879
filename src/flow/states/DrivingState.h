#pragma once

#include "engine/di/Declarations.h"
#include "foundation/curtains/ILoadingProgressCurtain.h"
#include "foundation/frame/IBootstrapTickableManager.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/StateContracts.h"

namespace game {

// The driving scenes play themselves; the state lifts the boot screen and, like the other
// play states, releases the project tickables the driving mode's input needs.
class DrivingState : public IState, public IEnter {
public:
    using Deps =
        engine::Deps<IGameStateMachine, ILoadingProgressCurtain, IBootstrapTickableManager>;

    DrivingState(IGameStateMachine& stateMachine, ILoadingProgressCurtain& progressCurtain,
                 IBootstrapTickableManager& tickableManager);

    void Enter() override;

private:
    ILoadingProgressCurtain& progressCurtain_;
    IBootstrapTickableManager& tickableManager_;
};

}  // namespace game
