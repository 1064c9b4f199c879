#include "flow/states/LoadSceneState.h"

#include "foundation/scenes/ISceneService.h"

namespace game {

LoadSceneState::LoadSceneState(ISceneService& sceneService, IGameStateMachine&)
    : sceneService_(sceneService) {}

void LoadSceneState::Enter(LoadSceneParameters parameters) {
    parameters_ = std::move(parameters);
    sceneChangeFinished_ = engine::ScopedSubscription(sceneService_.OnSceneChangeFinished(),
                                                      [this] { OnSceneChangeFinished(); });
    sceneService_.LoadScene(parameters_->SceneToLoad, parameters_->UseCurtain,
                            parameters_->CurtainFadeTime, engine::SceneLoadMode::Single, true);
}

void LoadSceneState::Exit() {
    sceneChangeFinished_.Reset();
}

void LoadSceneState::OnSceneChangeFinished() {
    if (parameters_->Done) {
        // Done usually leaves this state, which drops it: keep both alive through the call.
        const std::shared_ptr<IState> self = shared_from_this();
        const auto done = parameters_->Done;
        done();
    }
}

}  // namespace game
