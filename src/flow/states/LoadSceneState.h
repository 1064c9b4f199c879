#pragma once

#include <optional>
#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/LoadSceneParameters.h"
#include "foundation/states/StateContracts.h"

namespace game {

// Loads a scene through the scene service and runs the parameters' Done when the change has
// finished.
class LoadSceneState : public IState, public IPayloadedEnter<LoadSceneParameters>, public IExit {
public:
    using Deps = engine::Deps<ISceneService, IGameStateMachine>;

    LoadSceneState(ISceneService& sceneService, IGameStateMachine& stateMachine);

    void Enter(LoadSceneParameters parameters) override;
    void Exit() override;

private:
    void OnSceneChangeFinished();

    ISceneService& sceneService_;
    std::optional<LoadSceneParameters> parameters_;
    engine::ScopedSubscription sceneChangeFinished_;
};

}  // namespace game
