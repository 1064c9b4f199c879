#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "flow/composition/StartupFailure.h"
#include "foundation/frame/IBootstrapTickableManager.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/LoadSceneParameters.h"
#include "foundation/states/StateContracts.h"

namespace game {

// Loads a scene through the scene service and runs the parameters' Done when the change has
// finished. A scene that could not be loaded, or whose Done could not enter its play (a state
// the scene's installers cannot make), runs Failed with the reason instead; without Failed, a
// start-up that needed the scene ends with that reason rather than waiting in a half-entered
// state.
class LoadSceneState : public IState, public IPayloadedEnter<LoadSceneParameters>, public IExit {
public:
    using Deps =
        engine::Deps<ISceneService, IGameStateMachine, IStartupFailure, IBootstrapTickableManager>;

    LoadSceneState(ISceneService& sceneService, IGameStateMachine& stateMachine,
                   IStartupFailure& startupFailure, IBootstrapTickableManager& tickableManager);

    void Enter(LoadSceneParameters parameters) override;
    void Exit() override;

private:
    void OnSceneChangeFinished();
    void EnterPlay();
    void Fail(const std::string& reason);
    bool Starting() const;

    ISceneService& sceneService_;
    IStartupFailure& startupFailure_;
    IBootstrapTickableManager& tickableManager_;
    std::optional<LoadSceneParameters> parameters_;
    engine::ScopedSubscription sceneChangeFinished_;
};

}  // namespace game
