#pragma once

#include "engine/di/Declarations.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/run/IExpeditionEntryFee.h"
#include "foundation/contracts/expeditions/ExpeditionType.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/StateContracts.h"

namespace game {

// Makes the chosen zone and level current and loads "Expedition"; the build state of the run's
// type follows. Without payload the current zone and level stay and a regular build follows.
// A scene that cannot be loaded or started sends the player back to the camp, the card's gas
// unspent, and leaves the saved run as it was.
class LoadExpeditionState : public IState,
                            public IEnter,
                            public IPayloadedEnter<ExpeditionZoneName, int, ExpeditionType> {
public:
    using Deps = engine::Deps<IGameStateMachine, IZonesFacade, IExpeditionEntryFee>;

    LoadExpeditionState(IGameStateMachine& stateMachine, IZonesFacade& zonesFacade,
                        IExpeditionEntryFee& entryFee);

    void Enter() override;
    // An unknown type sets the zone and level and loads nothing.
    void Enter(ExpeditionZoneName zoneName, int levelIndex, ExpeditionType type) override;

private:
    template <typename TBuildState>
    void LoadExpeditionScene();

    IGameStateMachine& stateMachine_;
    IZonesFacade& zonesFacade_;
    IExpeditionEntryFee& entryFee_;
};

}  // namespace game
