/*
 * Supplies the damage effect for a timed character area. Setup sets the lifetime, the damage and,
 * in its longer form, the pool and collider size; the base class then does the timing and calls
 * ApplyEffect at each tick and EndLifetime at the end.
 */
#include "combat/effects/DamageEffectArea.h"

#include "combat/effects/IDamageEffectAreaPool.h"
#include "engine/di/Instantiator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "player/behaviour/Character.h"

namespace game {

void DamageEffectArea::Describe(engine::Schema<DamageEffectArea>& s) {
    s.Base<CharactersEffectArea>();
    s.Field("collider", &DamageEffectArea::collider);
}

void DamageEffectArea::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &DamageEffectArea::Construct);
}

void DamageEffectArea::Construct(IDamageFacade& damageFacade) {
    damageFacade_ = &damageFacade;
}

void DamageEffectArea::Setup(float lifetime, int damagePerTick) {
    CharactersEffectArea::Setup(lifetime);
    damagePerTick_ = damagePerTick;
}

void DamageEffectArea::Setup(float lifetime, IDamageEffectAreaPool* pool, float range,
                             int damagePerTick) {
    Setup(lifetime, damagePerTick);
    pool_ = pool;
    SizeCollider(range);
}

void DamageEffectArea::SizeCollider(float range) {
    engine::Collider* shape = collider.Get();
    // The range means something different per shape: 4 makes a sphere 8 across, but a box with
    // sides of 4. Another kind of collider, or none, is left as it is.
    if (auto* sphere = dynamic_cast<engine::SphereCollider*>(shape)) {
        sphere->SetRadius(range);
    } else if (auto* box = dynamic_cast<engine::BoxCollider*>(shape)) {
        box->SetSize({range, range, range});
        const engine::Vector3 center = box->Center();
        // Raises the centre by half the height so the box stands on its local zero: a range of 4
        // puts the centre at 2 and the bottom at 0.
        box->SetCenter({center.x, range / 2.0F, center.z});
    } else if (auto* capsule = dynamic_cast<engine::CapsuleCollider*>(shape)) {
        capsule->SetRadius(range);
        capsule->SetHeight(range);
    }
}

void DamageEffectArea::ApplyEffect() {
    if (damageFacade_ == nullptr) {
        return;
    }
    for (Character* character : AffectedCharacters()) {
        // The damage names no owner, and the hit point is the character's own position.
        damageFacade_->ApplyDamage(DamageArgs(damagePerTick_, nullptr, character, 0.0F, 0.0F,
                                              character->transform()->Position(), nullptr,
                                              DamageType::Bullet, false, DamageSoundType::Default));
    }
}

void DamageEffectArea::EndLifetime() {
    // The list is emptied before the area is handed over, so a reused area does not start with
    // characters from its last use.
    CharactersEffectArea::EndLifetime();
    if (pool_ != nullptr) {
        pool_->Put(this);
        return;
    }
    gameObject()->SetActive(false);
}

}  // namespace game
