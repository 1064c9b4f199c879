#include "flow/states/LoadSceneState.h"

#include <exception>

#include "engine/core/Log.h"
#include "foundation/scenes/ISceneService.h"

namespace game {

LoadSceneState::LoadSceneState(ISceneService& sceneService, IGameStateMachine&,
                               IStartupFailure& startupFailure,
                               IBootstrapTickableManager& tickableManager)
    : sceneService_(sceneService),
      startupFailure_(startupFailure),
      tickableManager_(tickableManager) {}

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
    // The callbacks usually leave this state, which drops it: keep both alive through them.
    const std::shared_ptr<IState> self = shared_from_this();
    const std::string error = sceneService_.LastChangeError();
    if (!error.empty() && (parameters_->Failed || Starting())) {
        Fail("the scene " + parameters_->SceneToLoad + " could not be loaded: " + error);
        return;
    }
    EnterPlay();
}

// Done enters the scene's play state, which the scene's installers must be able to make.
void LoadSceneState::EnterPlay() {
    if (!parameters_->Done) {
        return;
    }
    try {
        parameters_->Done();
    } catch (const std::exception& failure) {
        Fail("the scene " + parameters_->SceneToLoad + " could not be started: " + failure.what());
    }
}

void LoadSceneState::Fail(const std::string& reason) {
    if (parameters_->Failed) {
        parameters_->Failed(reason);
    } else if (Starting()) {
        startupFailure_.Report(reason);
    } else {
        engine::log::Error("[LoadSceneState] " + reason);
    }
}

// The project's frame work is held from the boot until a play mode starts.
bool LoadSceneState::Starting() const {
    return tickableManager_.IsPaused();
}

}  // namespace game
