#pragma once

#include "assets/pools/IPoolable.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/RoutineRunner.h"
#include "foundation/contracts/audiofx/Events.h"
#include "foundation/utils/Constants.h"

namespace engine {
class Rigidbody;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class ICoroutineRunner;
class IItemsFactory;
class ILootDropHolder;
class ISounds;
class LightSource;

// A pooled physics drop: thrown out at setup, it lies until a contact on its pickup layer
// (or its kind's own rule) collects it. Each use grants at most once, however many contacts
// or collections reach it; the guard resets at the next setup.
class LootDrop : public engine::Component,
                 public engine::IInjectable,
                 public IPoolable,
                 public engine::ITriggerHandler,
                 public engine::ICollisionHandler {
public:
    static constexpr float kThrowUp = 10.0F;
    // The light of a drop whose kind has no configured radius.
    static constexpr float kDefaultLightRadius = 5.0F;

    int dropForce = 3;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    SoundEventKey dropSound;
    SoundEventKey pickupSound;

    static void Describe(engine::Schema<LootDrop>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILootDropHolder& lootDropHolder, ISounds& sounds);

    // The next throw only flies along this vector (still scaled by the force factor); zero
    // means the random throw.
    void OverrideForce(const engine::Vector3& force) { overridenForce_ = force; }
    // Collects the drop now: deactivates it and starts its grant.
    virtual void PickUp();
    // Grants at once without deactivating the drop; the end of a run collects what is left.
    void PickUpImmediately();

    // The light found among the drop's children when it was made, if any.
    LightSource* Light() const;
    bool BlockCollisionPickup() const { return blockCollisionPickup_; }
    bool PickedUpImmediately() const { return pickupImmediately_; }
    // Whether this use has granted (or is granting) already.
    bool Collected() const { return collected_; }
    // Raised by PickUp after the grant has started.
    engine::Event<LootDrop&>& OnPickup() { return pickedUp_; }

    // The layer a contact must be on to collect the drop.
    virtual int GetPickupLayer() const { return Constants::DEFAULT_LAYER; }
    // The layer the drop's object is put on at setup.
    virtual int GetCollisionLayer() const { return Constants::DEFAULT_LAYER; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    // The setup every kind ends with: placed, turned to the camera, thrown and lit with
    // this radius.
    void SetupCommon(const engine::Vector3& spawnPosition, float lightRadius = kDefaultLightRadius);
    virtual void OnDrop() {}
    // Turns the target to look along the line from the camera rig to it.
    static void FaceCamera(engine::Transform* target);
    // The grant of the kind; the base only leaves the holder.
    virtual void OnPickupDone();
    // After this many real seconds (so it goes on while the run's end slows the game), leaves
    // the holder and goes back to the factory.
    engine::RoutineHandle GiveBackAfter(ICoroutineRunner& runner, IItemsFactory& factory,
                                        float realSeconds);

    ISounds* sounds_ = nullptr;
    ILootDropHolder* lootDropHolder_ = nullptr;
    bool blockCollisionPickup_ = false;

private:
    void Drop();
    void SetupLight(float radius);
    void DisableLight();
    void CollectOnContact(const engine::Collider& other);

    engine::Vector3 overridenForce_;
    engine::Ref<LightSource> lightSource_;
    bool pickupImmediately_ = false;
    bool collected_ = false;
    engine::Event<LootDrop&> pickedUp_;
};

}  // namespace game
