#pragma once

#include "config/time/ITimeService.h"
#include "engine/di/Declarations.h"
#include "foundation/curtains/ILoadingProgressCurtain.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/StateContracts.h"

namespace game {

// Decides, once per start, whose progress the device plays with. Without a connection the
// device's records are kept as they are and initialization follows at once.
class ConnectToCloudState : public IState, public IEnter {
public:
    using Deps = engine::Deps<IGameStateMachine, ITimeService, ILoadingProgressCurtain>;

    ConnectToCloudState(IGameStateMachine& stateMachine, ITimeService& timeService,
                        ILoadingProgressCurtain& progressCurtain);

    void Enter() override;

private:
    void ContinueWithoutCloud();
    // The cloud services are not part of this build: the device's records stay in charge.
    void SynchronizeWithCloud();

    IGameStateMachine& stateMachine_;
    ITimeService& timeService_;
    ILoadingProgressCurtain& progressCurtain_;
};

}  // namespace game
