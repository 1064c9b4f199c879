#include "combat/effects/DamageEffectArea.h"

#include "combat/effects/IDamageEffectAreaPool.h"
#include "engine/scene/GameObject.h"

namespace game {

void DamageEffectArea::EndLifetime() {
    if (pool_ != nullptr) {
        pool_->Put(this);
        return;
    }
    gameObject()->SetActive(false);
}

}  // namespace game
