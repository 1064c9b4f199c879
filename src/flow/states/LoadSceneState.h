#pragma once

#include <optional>
#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "flow/composition/StartupFailure.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/LoadSceneParameters.h"
#include "foundation/states/StateContracts.h"

namespace game {

// Loads a scene through the scene service and runs the parameters' Done when the change has
// finished. A scene that could not be loaded runs Failed instead; without Failed, a start-up
// that needed the scene ends with that reason rather than going on without it.
class LoadSceneState : public IState, public IPayloadedEnter<LoadSceneParameters>, public IExit {
public:
    using Deps = engine::Deps<ISceneService, IGameStateMachine, IStartupFailure>;

    LoadSceneState(ISceneService& sceneService, IGameStateMachine& stateMachine,
                   IStartupFailure& startupFailure);

    void Enter(LoadSceneParameters parameters) override;
    void Exit() override;

private:
    void OnSceneChangeFinished();

    ISceneService& sceneService_;
    IStartupFailure& startupFailure_;
    std::optional<LoadSceneParameters> parameters_;
    engine::ScopedSubscription sceneChangeFinished_;
};

}  // namespace game
