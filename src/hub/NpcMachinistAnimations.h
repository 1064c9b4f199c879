#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/hub/MachinistNpc.h"

namespace game {

// The machinist beside the train: shown while the train stands at the station, gone while it is
// leaving or away. Walking between the working place and the train door comes with the hub's
// NPC walking; until then the figure appears and disappears in place.
class NpcMachinistAnimations final : public MachinistNpc {
public:
    engine::Ref<engine::GameObject> model;  // set in the scene

    static void Describe(engine::Schema<NpcMachinistAnimations>& s);

    void SetState(TrainState state) override;
    TrainState State() const { return state_; }

private:
    TrainState state_ = TrainState::Arrived;
};

}  // namespace game
