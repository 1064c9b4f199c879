#include "hub/NpcMachinistAnimations.h"

namespace game {

void NpcMachinistAnimations::Describe(engine::Schema<NpcMachinistAnimations>& s) {
    s.Base<MachinistNpc>();
    s.Field("model", &NpcMachinistAnimations::model);
}

void NpcMachinistAnimations::SetState(TrainState state) {
    state_ = state;
    engine::GameObject* figure = model.Get();
    if (figure == nullptr || state == TrainState::Arriving) {
        return;
    }
    figure->SetActive(state == TrainState::Arrived);
}

}  // namespace game
