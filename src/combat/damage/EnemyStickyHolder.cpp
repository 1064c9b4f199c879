/*
 * Leaves a copy of a projectile stuck in the enemy for each hit that carries a prefab, as long as
 * a bone is free. Initialization subscribes to the health's damage event, each hit takes the first
 * free bone in list order, and disabling the enemy destroys the copies.
 */
#include "combat/damage/EnemyStickyHolder.h"

#include "combat/actors/ActorView.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scenefile/Template.h"
#include "foundation/contracts/combat/IActorHealth.h"

namespace game {

void EnemyBoneInfo::Describe(engine::Schema<EnemyBoneInfo>& s) {
    s.Field("boneTransform", &EnemyBoneInfo::boneTransform);
}

void EnemyStickyHolder::Describe(engine::Schema<EnemyStickyHolder>& s) {
    s.Field("boneInfos", &EnemyStickyHolder::boneInfos);
}

void EnemyStickyHolder::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    // Kept because the copies are made later, at each hit.
    instantiator_ = &instantiator;
}

void EnemyStickyHolder::OnInit(ActorView&) {
    auto* health = GetComponent<IActorHealth>();
    if (health != nullptr) {
        hit_ = engine::ScopedSubscription(health->OnDamageTaken(),
                                          [this](const DamageArgs& hit) { OnDamageTaken(hit); });
    }
}

void EnemyStickyHolder::OnDamageTaken(const DamageArgs& hit) {
    if (hit.projectilePrefab == nullptr || instantiator_ == nullptr) {
        return;
    }
    for (EnemyBoneInfo& bone : boneInfos) {
        engine::Transform* at = bone.boneTransform.Get();
        // Bones already taken or without a transform are passed over; when none is left, the hit
        // leaves no copy.
        if (!bone.IsEmpty() || at == nullptr) {
            continue;
        }
        engine::InstantiateOptions options;
        options.parent = at;
        engine::GameObject* copy = instantiator_->InstantiatePrefab(*hit.projectilePrefab, options);
        if (copy == nullptr) {
            // A failed copy ends the hit before Attach, so the bone is not taken.
            return;
        }
        engine::Transform& stuck = *copy->transform();
        // Clears any offset and scale the prefab brings along, so the copy sits exactly on the
        // bone.
        stuck.SetLocalPosition(engine::Vector3::zero);
        stuck.SetLocalRotation(engine::Quaternion::identity);
        stuck.SetLocalScale(engine::Vector3::one);
        stuck.SetRotation(at->Rotation());
        bone.Attach(*copy);
        stickyObjects_.emplace_back(copy);
        return;
    }
}

// The bones become free again for the enemy's next life.
void EnemyStickyHolder::OnDisable() {
    for (auto it = stickyObjects_.rbegin(); it != stickyObjects_.rend(); ++it) {
        // A copy may already have been destroyed elsewhere, in which case its reference gives
        // null.
        if (engine::GameObject* object = it->Get()) {
            object->Destroy();
        }
    }
    stickyObjects_.clear();
}

}  // namespace game
