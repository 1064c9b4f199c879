/*
 * Picks the build state for a run and gives the scene loader one callback for success and one for
 * failure. The callbacks hold references to the services and not to this state, so they can still
 * run after it has been replaced.
 */
#include "flow/states/LoadExpeditionState.h"

#include <string>

#include "engine/core/Log.h"
#include "flow/states/BuildBossFightState.h"
#include "flow/states/BuildExpeditionState.h"
#include "flow/states/PlayModeSteps.h"
#include "foundation/utils/Constants.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

LoadExpeditionState::LoadExpeditionState(IGameStateMachine& stateMachine, IZonesFacade& zonesFacade,
                                         IExpeditionEntryFee& entryFee)
    : stateMachine_(stateMachine), zonesFacade_(zonesFacade), entryFee_(entryFee) {}

void LoadExpeditionState::Enter() {
    LoadExpeditionScene<BuildExpeditionState>();
}

void LoadExpeditionState::Enter(ExpeditionZoneName zoneName, int levelIndex, ExpeditionType type) {
    // Set before loading, because the build state is entered without a payload and is not handed
    // the zone or level.
    zonesFacade_.SetCurrentZoneAndLevel(zoneName, levelIndex, type);
    switch (type) {
        case ExpeditionType::Expedition:
            LoadExpeditionScene<BuildExpeditionState>();
            return;
        case ExpeditionType::BossFight:
            LoadExpeditionScene<BuildBossFightState>();
            return;
    }
    // Both cases return, so only a value that matches neither gets here.
    engine::log::Error("[LoadExpeditionState] Unknown expedition type " +
                       std::to_string(static_cast<int>(type)) + "; nothing is loaded");
}

template <typename TBuildState>
void LoadExpeditionState::LoadExpeditionScene() {
    // A local reference lets the lambdas capture the machine without capturing this.
    IGameStateMachine& machine = stateMachine_;
    LoadSceneParameters parameters(
        std::string(Constants::EXPEDITION_SCENE_NAME), true,
        [&machine] { machine.Enter<TBuildState>(); }, 0.0F);
    parameters.Failed = [&machine, &entryFee = entryFee_](const std::string& reason) {
        engine::log::Error("[LoadExpeditionState] Back to " +
                           std::string(Constants::HUB_SCENE_NAME) + ": " + reason);
        // The fee is dropped before the camp is entered, so it is no longer pending when the next
        // state starts.
        entryFee.Drop();
        ReturnToCamp(machine);
    };
    machine.EnterLoadSceneState(std::move(parameters));
}

}  // namespace game
