#include "combat/effects/Explosion.h"

#include "engine/scene/Transform.h"

namespace game {

void Explosion::Activate(float radius, float lifeTime, float knockbackForce, IDamageable* owner,
                         engine::Vector3 position, int damage) {
    activation_ = {radius, lifeTime, knockbackForce, owner, position, damage};
    transform()->SetPosition(position);
}

}  // namespace game
