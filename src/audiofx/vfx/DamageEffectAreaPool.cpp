/*
 * Makes the pool's areas through the factory, giving each this pool to return to.
 */
#include "audiofx/vfx/DamageEffectAreaPool.h"

namespace game {

engine::Task<DamageEffectArea*> DamageEffectAreaPool::CreateNewItem() {
    DamageEffectArea* area = co_await vfxFactory_.CreateDamageEffectArea();
    if (area != nullptr) {
        area->SetPool(this);
    }
    co_return area;
}

}  // namespace game
