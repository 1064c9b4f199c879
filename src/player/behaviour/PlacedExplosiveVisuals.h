#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class Transform;
}

namespace game {

// The blast ring of a laid charge: a marker of unit diameter scaled to cover the radius.
class PlacedExplosiveVisuals final : public engine::Component {
public:
    engine::Ref<engine::Transform> radiusTransform;  // set in the template

    static void Describe(engine::Schema<PlacedExplosiveVisuals>& s);

    void ChangeRadius(float radius);
};

}  // namespace game
