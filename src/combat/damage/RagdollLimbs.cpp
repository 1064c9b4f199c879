/*
 * Keeps one record per limb, with the pose and trigger flag it had when added, and switches the
 * limbs between held and falling. Bodies and colliders are held through Refs, and those that give
 * null are skipped.
 */
#include "combat/damage/RagdollLimbs.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace game {

void RagdollLimbs::Add(engine::Rigidbody& body) {
    auto* collider = body.GetComponent<engine::Collider>();
    const engine::Transform& limb = *body.transform();
    // The present pose becomes the one Restore returns to, so limbs have to be added before they
    // fall. A limb without a collider is recorded with a false flag.
    limbs_.push_back(
        {engine::Ref<engine::Rigidbody>(&body), engine::Ref<engine::Collider>(collider),
         collider != nullptr && collider->IsTrigger(), limb.LocalPosition(), limb.LocalRotation()});
}

std::vector<engine::Rigidbody*> RagdollLimbs::Bodies() const {
    std::vector<engine::Rigidbody*> bodies;
    for (const Limb& limb : limbs_) {
        if (engine::Rigidbody* body = limb.body.Get()) {
            bodies.push_back(body);
        }
    }
    return bodies;
}

void RagdollLimbs::SetKinematic(bool kinematic) {
    for (engine::Rigidbody* body : Bodies()) {
        body->SetKinematic(kinematic);
    }
}

void RagdollLimbs::SetSolid(bool solid) {
    for (const Limb& limb : limbs_) {
        if (engine::Collider* collider = limb.collider.Get()) {
            // Leaving the solid state brings back the remembered flag, so a collider that was no
            // trigger when added does not become one.
            collider->SetTrigger(solid ? false : limb.trigger);
        }
    }
}

void RagdollLimbs::Restore() {
    // The limbs are made kinematic first, so physics no longer drives them once their pose is put
    // back.
    SetKinematic(true);
    SetSolid(false);
    for (const Limb& limb : limbs_) {
        if (engine::Rigidbody* body = limb.body.Get()) {
            body->SetVelocity(engine::Vector3::zero);
            body->SetAngularVelocity(engine::Vector3::zero);
            body->transform()->SetLocalPosition(limb.localPosition);
            body->transform()->SetLocalRotation(limb.localRotation);
        }
    }
}

}  // namespace game
