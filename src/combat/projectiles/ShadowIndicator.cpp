/*
 * Keeps a projected shadow at its owner's position and sizes it by the owner's height. Display
 * sets the owner and limits, Update follows while that owner is alive, and Hide ends the use and
 * puts the indicator back in its pool.
 */
#include "combat/projectiles/ShadowIndicator.h"

#include <algorithm>

#include "engine/di/Instantiator.h"
#include "foundation/contracts/audiofx/IIndicatorsPool.h"

namespace game {

void ShadowIndicator::Describe(engine::Schema<ShadowIndicator>& s) {
    s.Field("projector", &ShadowIndicator::projector);
    s.Field("maxSize", &ShadowIndicator::maxSize);
    s.Field("maxHeight", &ShadowIndicator::maxHeight);
}

void ShadowIndicator::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &ShadowIndicator::Construct);
}

void ShadowIndicator::Construct(IIndicatorsPool& indicatorsPool) {
    indicatorsPool_ = &indicatorsPool;
}

void ShadowIndicator::Display(engine::Transform& owner, float newMaxSize, float newMaxHeight) {
    owner_ = &owner;
    maxSize = newMaxSize;
    maxHeight = newMaxHeight;
    if (engine::Projector* shadow = projector.Get()) {
        // Starts at nothing, so the size of an earlier use does not show before the first Update.
        shadow->SetOrthographicSize(0.0f);
    }
}

void ShadowIndicator::Hide() {
    // Dropping the owner first makes any later Update a no-op until the next Display.
    owner_.Reset();
    if (indicatorsPool_ != nullptr) {
        indicatorsPool_->Put(this);
    }
}

void ShadowIndicator::Update() {
    const engine::Transform* owner = owner_.Get();
    // Also guards the division by maxHeight below; written as a negation, it rejects NaN too.
    if (owner == nullptr || !(maxHeight > 0.0f)) {
        return;
    }
    transform()->SetPosition(owner->Position());
    // With a maxHeight of 2, a height of 3 gives 0.5 and so half size; 2 or lower gives full size,
    // 4 or higher none.
    const float above = (transform()->Position().y - maxHeight) / maxHeight;
    if (engine::Projector* shadow = projector.Get()) {
        shadow->SetOrthographicSize(maxSize * (1.0f - std::clamp(above, 0.0f, 1.0f)));
    }
}

}  // namespace game
