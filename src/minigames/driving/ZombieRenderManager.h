#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

// Shows only the zombie groups nearer the game camera than `distanceToRender` on the ground.
class ZombieRenderManager : public engine::Component {
public:
    float distanceToRender = 35.0f;
    std::vector<engine::Ref<engine::GameObject>> zombieGroups;  // set in the scene

    static void Describe(engine::Schema<ZombieRenderManager>& s);

protected:
    void FixedUpdate() override;
};

}  // namespace game
