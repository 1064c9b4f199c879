/*
 * Sets an object's active state on each Update by comparing the car's x with a threshold.
 */
#include "minigames/driving/DisableWhenCarFar.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "minigames/driving/CarBehaviour.h"

namespace game {

void DisableWhenCarFar::Describe(engine::Schema<DisableWhenCarFar>& s) {
    s.Field("toDisable", &DisableWhenCarFar::toDisable);
    s.Field("coordinateToEnable", &DisableWhenCarFar::coordinateToEnable);
}

void DisableWhenCarFar::Update() {
    const CarBehaviour* car = CarBehaviour::Instance();
    engine::Transform* shown = toDisable.Get();
    if (car == nullptr || shown == nullptr) {
        return;
    }
    // Works both ways: with a threshold of 100 the object is active at x = 100 and inactive again
    // at 99.9.
    shown->gameObject()->SetActive(car->transform()->Position().x >= coordinateToEnable);
}

}  // namespace game
