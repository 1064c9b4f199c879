/*
 * Borrows a shadow from the indicator pool while the component is enabled. The shadow arrives
 * asynchronously, so each request carries the use number it was made under, and TakeShadow
 * compares it on arrival.
 */
#include "combat/projectiles/SpawnShadow.h"

#include "combat/projectiles/ShadowIndicator.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/IIndicatorsPool.h"

namespace game {

void SpawnShadow::Describe(engine::Schema<SpawnShadow>& s) {
    s.Field("indicatorRef", &SpawnShadow::indicatorRef);
    s.Field("maxSize", &SpawnShadow::maxSize);
    s.Field("maxHeight", &SpawnShadow::maxHeight);
}

void SpawnShadow::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &SpawnShadow::Construct);
}

void SpawnShadow::Construct(IIndicatorsPool& indicatorsPool) {
    indicatorsPool_ = &indicatorsPool;
}

void SpawnShadow::OnEnable() {
    ++use_;
    if (indicatorsPool_ != nullptr) {
        // The task gets a Ref instead of this, because the component may be gone before the shadow
        // arrives. The pool is passed by reference and must outlive the wait.
        TakeShadow(engine::Ref<SpawnShadow>(this), *indicatorsPool_, indicatorRef, use_).Forget();
    }
}

void SpawnShadow::OnDisable() {
    // Makes pending requests stale. Enabling, disabling and enabling again gives 1, 2, 3: the
    // shadow requested under 1 is put back, the one under 3 is kept.
    ++use_;
    if (ShadowIndicator* shadow = indicator_.Get()) {
        shadow->Hide();
    }
    indicator_ = nullptr;
}

engine::Task<void> SpawnShadow::TakeShadow(engine::Ref<SpawnShadow> self, IIndicatorsPool& pool,
                                           AssetReference indicatorRef, int use) {
    ShadowIndicator* shadow = co_await pool.TakeShadowIndicator(indicatorRef);
    if (shadow == nullptr) {
        co_return;
    }
    SpawnShadow* owner = self.Get();
    if (owner == nullptr || owner->use_ != use) {
        pool.Put(shadow);
        co_return;
    }
    owner->indicator_ = shadow;
    shadow->Display(*owner->transform(), owner->maxSize, owner->maxHeight);
}

}  // namespace game
