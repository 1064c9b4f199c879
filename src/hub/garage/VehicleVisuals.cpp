#include "hub/garage/VehicleVisuals.h"

#include <utility>

#include "engine/animation/AnimationState.h"
#include "engine/scene/GameObject.h"

namespace game {

void VehicleVisuals::Describe(engine::Schema<VehicleVisuals>& s) {
    s.Implements<IVehicleVisuals>();
    s.Field("animationPlayer", &VehicleVisuals::animationPlayer);
    s.Field("arriveToExpedition", &VehicleVisuals::arriveToExpedition);
}

void VehicleVisuals::PlayArriveToExpedition(std::function<void()> onEnd) {
    engine::AnimationState* state = animationPlayer && arriveToExpedition.clip.Get() != nullptr
                                        ? animationPlayer->Play(arriveToExpedition)
                                        : nullptr;
    if (state == nullptr) {
        onEnd();
        return;
    }
    state->SetEndEvent(std::move(onEnd));
}

void VehicleVisuals::StopAnimation() {
    if (animationPlayer) {
        animationPlayer->StopAll();
    }
}

void VehicleVisualsChanger::Describe(engine::Schema<VehicleVisualsChanger>& s) {
    s.Implements<IVehicleVisualsChanger>();
    s.Field("visuals", &VehicleVisualsChanger::visuals);
}

IVehicleVisuals* VehicleVisualsChanger::CurrentVisuals() {
    for (const engine::Ref<VehicleVisuals>& look : visuals) {
        if (look && look->gameObject()->ActiveInHierarchy()) {
            return look.Get();
        }
    }
    return nullptr;
}

}  // namespace game
