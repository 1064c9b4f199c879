/*
 * Leaves the drive for another scene when the cinematic completes. The configured index is turned
 * into a scene name for the state machine; an index without a name goes to the game mode entry
 * instead.
 */
#include "minigames/driving/LoadSceneAfterCarCinematic.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/states/IGameModeEntry.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/LoadSceneParameters.h"
#include "foundation/utils/Constants.h"
#include "minigames/driving/CarCinematicTrigger.h"

namespace game {

void LoadSceneAfterCarCinematic::Describe(engine::Schema<LoadSceneAfterCarCinematic>& s) {
    s.Base<CarCinematicCompanion>();
    s.Field("sceneIndex", &LoadSceneAfterCarCinematic::sceneIndex);
}

void LoadSceneAfterCarCinematic::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &LoadSceneAfterCarCinematic::Construct);
}

void LoadSceneAfterCarCinematic::Construct(IGameStateMachine& stateMachine,
                                           IGameModeEntry& gameModeEntry) {
    stateMachine_ = &stateMachine;
    gameModeEntry_ = &gameModeEntry;
    // Comes last because OnCinematicCompleted uses both pointers without checking them.
    Listen();
}

void LoadSceneAfterCarCinematic::OnCinematicCompleted() {
    // Find gives null for an unknown index, so the result must be checked before it is
    // dereferenced below.
    const std::string_view* scene = Constants::SceneIndexName().Find(sceneIndex);
    if (scene == nullptr) {
        engine::log::Error("LoadSceneAfterCarCinematic on " + gameObject()->Name() +
                           ": no scene has the index " + std::to_string(sceneIndex) +
                           "; the saved progress picks the scene");
        gameModeEntry_->EnterLoadLevelState();
        return;
    }
    // The callback captures this local pointer and not `this`, so it does not depend on the
    // component still existing after the scene is replaced.
    IGameModeEntry* entry = gameModeEntry_;
    stateMachine_->EnterLoadSceneState(LoadSceneParameters(
        std::string(*scene), true, [entry] { entry->EnterDecideGameModeState(); }, 0.0f));
}

}  // namespace game
