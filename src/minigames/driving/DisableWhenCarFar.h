#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

// Shows its object only once the car has come as far as `coordinateToEnable` along the road.
class DisableWhenCarFar : public engine::Component {
public:
    engine::Ref<engine::Transform> toDisable;  // set in the scene
    float coordinateToEnable = 0.0f;

    static void Describe(engine::Schema<DisableWhenCarFar>& s);

protected:
    void Update() override;
};

}  // namespace game
