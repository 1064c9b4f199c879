#pragma once

#include "engine/scene/Ref.h"
#include "expeditions/chests/WorldGambleChest.h"
#include "foundation/states/StateContracts.h"

namespace game {

class WorldGambleChestStateMachine;

// What every gamble-chest state holds: its machine and its chest. The chest may go while a
// task of the state still runs, and a state left behind may still be finishing one: Current()
// answers the chest only while it lives and this state is the machine's active one.
class GambleChestState : public IState, public IPayloadedEnter<engine::Ref<WorldGambleChest>> {
public:
    explicit GambleChestState(WorldGambleChestStateMachine& stateMachine)
        : stateMachine_(stateMachine) {}
    ~GambleChestState() override;

    void Enter(engine::Ref<WorldGambleChest> chest) final;

protected:
    virtual void OnEnter(WorldGambleChest& chest) = 0;
    WorldGambleChest* Current() const;

    WorldGambleChestStateMachine& stateMachine_;
    engine::Ref<WorldGambleChest> chest_;
};

}  // namespace game
