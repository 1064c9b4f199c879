/*
 * Remembers the chest before calling OnEnter, so that code started there can use Current(); for a
 * chest already gone, OnEnter is not called at all.
 */
#include "expeditions/chests/states/GambleChestState.h"

#include "expeditions/chests/WorldGambleChestStateMachine.h"

namespace game {

GambleChestState::~GambleChestState() = default;

void GambleChestState::Enter(engine::Ref<WorldGambleChest> chest) {
    chest_ = chest;
    if (WorldGambleChest* entered = chest_.Get()) {
        OnEnter(*entered);
    }
}

WorldGambleChest* GambleChestState::Current() const {
    WorldGambleChest* chest = chest_.Get();
    return chest != nullptr && stateMachine_.ActiveState() == this ? chest : nullptr;
}

}  // namespace game
