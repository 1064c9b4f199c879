#pragma once

#include <string>

#include "economy/loot/TimedLootDrop.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Ref.h"
#include "foundation/contracts/audiofx/IPooledParticleEffect.h"
#include "foundation/contracts/economy/HealthLootDrop.h"
#include "foundation/utils/Constants.h"

namespace game {

class IConfigsService;
class IItemsFactory;
class IUIManager;
class IWaypointManagerProvider;

// Heals the player by a share of its maximum health when collected by the player's pickup
// collider (layer 8) or its timer. It is not held for the run's end.
class HealthLootDrop final : public TimedLootDrop, public IHealthLootDrop {
public:
    static constexpr int kCollisionLayer = Constants::EQUIPMENT_LAYER;
    static constexpr int kPickupLayer = Constants::PLAYER_LAYER;

    // The heal's effect model; its copies play on the healed player.
    engine::Ref<IPooledParticleEffect> healthPickUpVfx;

    static void Describe(engine::Schema<HealthLootDrop>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructHealth(IConfigsService& configsService, IItemsFactory& itemsFactory,
                         IWaypointManagerProvider& waypointManagerProvider, IUIManager& uiManager);

    void SetupHealth(const engine::Vector3& position) override;
    int GetPickupLayer() const override { return kPickupLayer; }
    int GetCollisionLayer() const override { return kCollisionLayer; }

protected:
    void OnPickupDone() override;
    void LateUpdate() override {
        FaceCamera(spriteRenderer ? spriteRenderer->transform() : nullptr);
    }

private:
    void RemoveWaypoint();
    void PlayHealEffectOn(engine::Transform& player);

    IConfigsService* configsService_ = nullptr;
    IItemsFactory* itemsFactory_ = nullptr;
    IWaypointManagerProvider* waypointManagerProvider_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    std::string waypointIdentifier_;
};

}  // namespace game
