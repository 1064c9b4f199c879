/*
 * Runs one use of a pooled drop. Setup resets its state, places it, throws it and lights it; a
 * contact on the pickup layer or a direct call then collects it. Both ways of collecting test and
 * set the same flag before they grant, so the first one wins and later ones return at once. The
 * grant is virtual: the base version just leaves the holder, and a kind overrides it to give
 * something.
 */
#include "economy/loot/LootDrop.h"

#include "economy/loot/ILootDropHolder.h"
#include "engine/di/Instantiator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/items/IItemsFactory.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "world/lights/LightSource.h"

namespace game {

void LootDrop::Describe(engine::Schema<LootDrop>& s) {
    s.Field("dropForce", &LootDrop::dropForce);
    s.Field("spriteRenderer", &LootDrop::spriteRenderer);
    s.Field("dropSound", &LootDrop::dropSound);
    s.Field("pickupSound", &LootDrop::pickupSound);
}

void LootDrop::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &LootDrop::Construct);
}

void LootDrop::Construct(ILootDropHolder& lootDropHolder, ISounds& sounds) {
    lootDropHolder_ = &lootDropHolder;
    sounds_ = &sounds;
    lightSource_ = GetComponentInChildren<LightSource>(true);
}

LightSource* LootDrop::Light() const {
    return lightSource_.Get();
}

// The position is set before the throw because the drop sounds play at the transform's position.
// The flags are cleared here since a pooled object still carries those of its last use.
void LootDrop::SetupCommon(const engine::Vector3& spawnPosition, float lightRadius) {
    pickupImmediately_ = false;
    collected_ = false;
    transform()->SetPosition(spawnPosition);
    gameObject()->SetLayer(GetCollisionLayer());
    if (ICameraBehaviour* camera = ICameraBehaviour::Instance();
        camera != nullptr && spriteRenderer) {
        spriteRenderer->transform()->SetForward(camera->Rig().Forward());
    }
    Drop();
    SetupLight(lightRadius);
}

void LootDrop::SetupLight(float radius) {
    if (LightSource* light = Light()) {
        light->radius = radius;
        light->Enable(transform());
    }
}

void LootDrop::DisableLight() {
    if (LightSource* light = Light()) {
        light->Disable();
    }
}

// With a dropForce of 3 the factor k lies between 2.4 and 3.6, so a random throw starts upward at
// 24 to 36, as kThrowUp is 10. An overriding vector is scaled by the same factor.
void LootDrop::Drop() {
    const float r1 = engine::Random::Range(0.5F, 2.0F);
    const float r2 = engine::Random::Range(0.5F, 2.0F);
    const bool negate = engine::Random::Range(0, 2) == 1;
    engine::Vector3 direction = overridenForce_;
    if (overridenForce_.SqrMagnitude() < 1e-10F) {
        // One coin for both signs: the drop lands on one of two diagonal sides.
        direction =
            negate ? engine::Vector3(-r1, kThrowUp, -r2) : engine::Vector3(r1, kThrowUp, r2);
    }
    const float force = static_cast<float>(dropForce);
    const float k = engine::Random::Range(0.8F * force, 1.2F * force);
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->SetVelocity(direction * k);
    }
    // Used up by this throw, so the next use of the pooled object falls back to the random one.
    overridenForce_ = engine::Vector3();
    if (sounds_ != nullptr) {
        sounds_->PlayAt(dropSound, transform()->Position());
        sounds_->PlayAt(sounds_->Events().lootDropSpawn, transform()->Position());
    }
    OnDrop();
}

void LootDrop::FaceCamera(engine::Transform* target) {
    ICameraBehaviour* camera = ICameraBehaviour::Instance();
    if (camera == nullptr || target == nullptr) {
        return;
    }
    const engine::Vector3 line = target->Position() - camera->Rig().Position();
    // A target standing at the camera gives no direction to face, so it keeps its rotation.
    if (line.SqrMagnitude() > 1e-10F) {
        target->SetForward(line);
    }
}

void LootDrop::PickUp() {
    if (collected_) {
        return;
    }
    // Set before the grant and the event, so a call back into either collecting method does
    // nothing.
    collected_ = true;
    gameObject()->SetActive(false);
    if (sounds_ != nullptr) {
        sounds_->PlayAt(pickupSound, transform()->Position());
    }
    DisableLight();
    OnPickupDone();
    pickedUp_.Raise(*this);
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->SetVelocity(engine::Vector3());
    }
}

void LootDrop::PickUpImmediately() {
    if (collected_) {
        return;
    }
    collected_ = true;
    // Set before the grant, so an override of OnPickupDone can tell this path apart. No sound is
    // played and no pickup event raised here.
    pickupImmediately_ = true;
    DisableLight();
    OnPickupDone();
}

void LootDrop::OnPickupDone() {
    if (lootDropHolder_ != nullptr) {
        lootDropHolder_->Remove(*this);
    }
}

engine::RoutineHandle LootDrop::GiveBackAfter(ICoroutineRunner& runner, IItemsFactory& factory,
                                              float realSeconds) {
    // The weak reference lets a drop destroyed during the wait be skipped. The factory is captured
    // by reference and must outlive the delay.
    return runner.Delay(realSeconds, [self = engine::Ref<LootDrop>(this), &factory] {
        if (LootDrop* drop = self.Get()) {
            // The qualified call bypasses the override, so leaving the holder does not run the
            // kind's grant again.
            drop->LootDrop::OnPickupDone();
            factory.Put(*drop);
        }
    });
}

void LootDrop::CollectOnContact(const engine::Collider& other) {
    if (!blockCollisionPickup_ && other.gameObject()->Layer() == GetPickupLayer()) {
        PickUp();
    }
}

void LootDrop::OnTriggerEnter(engine::Collider& other) {
    CollectOnContact(other);
}

void LootDrop::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.collider != nullptr) {
        CollectOnContact(*collision.collider);
    }
}

}  // namespace game
