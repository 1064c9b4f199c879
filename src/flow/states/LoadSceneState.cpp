#include "flow/states/LoadSceneState.h"

#include "foundation/scenes/ISceneService.h"

namespace game {

LoadSceneState::LoadSceneState(ISceneService& sceneService, IGameStateMachine&,
                               IStartupFailure& startupFailure)
    : sceneService_(sceneService), startupFailure_(startupFailure) {}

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
    const std::string error = sceneService_.LastChangeError();
    std::function<void()> next = parameters_->Done;
    if (!error.empty() && parameters_->Failed) {
        next = parameters_->Failed;
    } else if (!error.empty() && sceneService_.IsBooting()) {
        startupFailure_.Report("the scene " + parameters_->SceneToLoad +
                               " could not be loaded: " + error);
        return;
    }
    if (next) {
        // The callback usually leaves this state, which drops it: keep both alive through it.
        const std::shared_ptr<IState> self = shared_from_this();
        next();
    }
}

}  // namespace game
