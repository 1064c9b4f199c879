/*
 * Keeps what a resource drop must remember between Setup and its payout: key, amount, source,
 * callback and flight values. The service pointers are borrowed and set by ConstructResource;
 * Setup and OnPickupDone use them unchecked, so injection has to come first.
 */
#pragma once

#include <functional>
#include <string>

#include "economy/loot/TimedLootDrop.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/RoutineRunner.h"
#include "foundation/contracts/economy/ResourceLootDrop.h"
#include "foundation/utils/Constants.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class ICoroutineRunner;
class IConfigsService;
class IItemsFactory;
class ILootDropVfx;
class IResourceCollecting;

// A resource amount lying in the world. Collected by the player's pickup collider (layer 8)
// or its timer, it grants through the resource collector and goes back to the items factory
// once its flight is over.
class ResourceLootDrop final : public TimedLootDrop, public IResourceLootDrop {
public:
    // The layer of the drop itself; kPickupLayer is the layer of the collider that may take it.
    static constexpr int kCollisionLayer = Constants::TRIGGER_LAYER;
    static constexpr int kPickupLayer = Constants::PLAYER_LAYER;
    // Pitch and volume apply only to a resource with its own count sound; the common spawn sound
    // leaves both at their defaults.
    static constexpr float kCountSoundPitch = 2.0F;
    static constexpr float kCountSoundVolume = 0.75F;
    static constexpr float kMaxSoundDelay = 0.1F;

    // Optional; when set, Setup switches it on or off for each use.
    engine::Ref<engine::GameObject> shadowObject;

    static void Describe(engine::Schema<ResourceLootDrop>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructResource(IResourceCollecting& resourceCollecting, IConfigsService& configsService,
                           ICoroutineRunner& coroutineRunner, IItemsFactory& itemsFactory,
                           ILootDropVfx& lootDropVfx);

    void OverrideForce(const engine::Vector3& force) override { LootDrop::OverrideForce(force); }
    bool Setup(const ResourceLootDropSetup& setup) override;

    int GetPickupLayer() const override { return kPickupLayer; }
    int GetCollisionLayer() const override { return kCollisionLayer; }

    const std::string& Key() const { return key_; }
    int HoldsAmount() const { return holdsAmount_; }
    float FlyDuration() const { return flyDuration_; }

protected:
    void OnPickupDone() override;
    void LateUpdate() override {
        // Null is passed when no sprite renderer is set.
        FaceCamera(spriteRenderer ? spriteRenderer->transform() : nullptr);
    }
    void OnDestroy() override;

private:
    void PlaySpawnSound(const std::string& countSound);

    IResourceCollecting* resourceCollecting_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    ICoroutineRunner* coroutineRunner_ = nullptr;
    IItemsFactory* itemsFactory_ = nullptr;
    ILootDropVfx* lootDropVfx_ = nullptr;
    std::string key_;
    std::string source_;
    // May be empty; OnPickupDone moves it out, so it belongs to one setup only.
    std::function<void()> onCollected_;
    ResourceCollectMethod collectMethod_ = ResourceCollectMethod::Inventory;
    float flyDuration_ = 0.5F;
    int holdsAmount_ = 1;
    float lootDropScale_ = 1.0F;
    // The pending return to the factory, kept so that a new pickup or OnDestroy can stop it.
    engine::RoutineHandle flyRoutine_;
};

}  // namespace game
