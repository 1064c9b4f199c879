/*
 * Sets the ring's scale to twice the radius, so radius 3 gives 6 on each axis; without a ring
 * nothing happens.
 */
#include "player/behaviour/PlacedExplosiveVisuals.h"

#include "engine/scene/Transform.h"

namespace game {

void PlacedExplosiveVisuals::Describe(engine::Schema<PlacedExplosiveVisuals>& s) {
    s.Field("radiusTransform", &PlacedExplosiveVisuals::radiusTransform);
}

void PlacedExplosiveVisuals::ChangeRadius(float radius) {
    if (engine::Transform* ring = radiusTransform.Get()) {
        ring->SetLocalScale(engine::Vector3::one * (2.0F * radius));
    }
}

}  // namespace game
