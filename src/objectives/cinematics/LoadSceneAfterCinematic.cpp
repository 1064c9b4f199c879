#include "objectives/cinematics/LoadSceneAfterCinematic.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/IHarvestingStateEntry.h"
#include "foundation/states/LoadSceneParameters.h"
#include "foundation/utils/Constants.h"
#include "objectives/cinematics/Cinematic.h"
#include "objectives/cinematics/ICinematicsService.h"

namespace game {

void LoadSceneAfterCinematic::Describe(engine::Schema<LoadSceneAfterCinematic>& s) {
    s.Field("cinematic", &LoadSceneAfterCinematic::cinematic);
    s.Field("sceneIndex", &LoadSceneAfterCinematic::sceneIndex);
    s.Field("useLoadingCurtain", &LoadSceneAfterCinematic::useLoadingCurtain);
    s.Field("curtainFadeDuration", &LoadSceneAfterCinematic::curtainFadeDuration);
}

void LoadSceneAfterCinematic::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &LoadSceneAfterCinematic::Construct);
}

void LoadSceneAfterCinematic::Construct(ICinematicsService& cinematics,
                                        IGameStateMachine& stateMachine,
                                        IHarvestingStateEntry& harvesting) {
    cinematics_ = &cinematics;
    stateMachine_ = &stateMachine;
    harvesting_ = &harvesting;
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void LoadSceneAfterCinematic::OnEnable() {
    if (cinematics_ != nullptr) {
        ended_ = engine::ScopedSubscription(cinematics_->OnCinematicEnd(),
                                            [this](Cinematic& c) { OnCinematicEnd(c); });
    }
}

void LoadSceneAfterCinematic::OnDisable() {
    ended_.Reset();
}

void LoadSceneAfterCinematic::OnCinematicEnd(Cinematic& ended) {
    if (&ended != cinematic.Get()) {
        return;
    }
    const std::string_view* scene = Constants::SceneIndexName().Find(sceneIndex);
    if (scene == nullptr) {
        engine::log::Error("[LoadSceneAfterCinematic] " + gameObject()->Name() +
                           ": no scene has the index " + std::to_string(sceneIndex) +
                           "; nothing loads");
        return;
    }
    IHarvestingStateEntry* harvesting = harvesting_;
    stateMachine_->EnterLoadSceneState(LoadSceneParameters(
        std::string(*scene), useLoadingCurtain,
        [harvesting] { harvesting->EnterHarvestingState(); }, curtainFadeDuration));
}

}  // namespace game
