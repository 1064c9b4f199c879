#include "combat/effects/DamageArea.h"

#include "engine/scene/Transform.h"

namespace game {

void DamageArea::Activate(IDamageable* owner, engine::Vector3 position, float radius,
                          float lifeTime, float interval, int damage) {
    activation_ = {owner, position, radius, lifeTime, interval, damage};
    transform()->SetPosition(position);
}

}  // namespace game
