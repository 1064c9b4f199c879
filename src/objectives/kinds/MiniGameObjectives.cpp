/*
 * Ties the objective to one mini-game's completion event. The base class does all the wiring
 * during injection and asks the subclass, through the virtual MiniGame, which game to listen to. A
 * further kind therefore needs only that override and its own Describe.
 */
#include "objectives/kinds/MiniGameObjectives.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/Component.h"
#include "foundation/contracts/audiofx/IObjectiveFlash.h"
#include "foundation/contracts/minigames/IMiniGamesFacade.h"
#include "foundation/scenes/ISceneService.h"

namespace game {

void MiniGameObjective::Describe(engine::Schema<MiniGameObjective>& s) {
    s.Base<CurrentInteractionObjective>();
}

void MiniGameObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &MiniGameObjective::ConstructMiniGame);
}

void MiniGameObjective::ConstructMiniGame(ISceneService& sceneService,
                                          IMiniGamesFacade& miniGames) {
    // The flash interface is not itself a component, so the cast looks for one behind it. An unset
    // reference or a non-component gives null, and no follow target is set here.
    if (auto* material = dynamic_cast<engine::Component*>(materialController.Get())) {
        SetFollowTarget(material->transform());
    }
    // The virtual call reaches the subclass because injection works on a fully built object; from
    // a constructor it would not.
    ListenForWin(MiniGame(miniGames).OnCompleted(), sceneService);
}

void AdjustPipePressureObjective::Describe(engine::Schema<AdjustPipePressureObjective>& s) {
    s.Base<MiniGameObjective>();
}

IMiniGameService& AdjustPipePressureObjective::MiniGame(IMiniGamesFacade& miniGames) {
    return miniGames.WaterPipeMiniGame();
}

void ConnectWiresObjective::Describe(engine::Schema<ConnectWiresObjective>& s) {
    s.Base<MiniGameObjective>();
}

IMiniGameService& ConnectWiresObjective::MiniGame(IMiniGamesFacade& miniGames) {
    return miniGames.WireMiniGame();
}

void CompleteCircuitMiniGameObjective::Describe(
    engine::Schema<CompleteCircuitMiniGameObjective>& s) {
    s.Base<MiniGameObjective>();
}

IMiniGameService& CompleteCircuitMiniGameObjective::MiniGame(IMiniGamesFacade& miniGames) {
    return miniGames.CircuitBoardMiniGame();
}

}  // namespace game
