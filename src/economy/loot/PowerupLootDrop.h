/*
 * Declares a drop whose flight is driven by its own Update and not by contact. The constants shape
 * that flight in order: a wait, a slow gain in speed, a steep gain near the player, then the
 * grant. The service pointers are borrowed and filled by ConstructPowerup, which must run before
 * SetupPowerup.
 */
#pragma once

#include <string>

#include "config/records/SpriteAddress.h"
#include "economy/loot/LootDrop.h"
#include "foundation/contracts/economy/PowerupLootDrop.h"
#include "foundation/utils/Constants.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class ICoroutineRunner;
class IItemsFactory;
class IPlayerCoreFacade;
class IWaypointManagerProvider;

// A speed or damage power-up: a second after its throw it homes in on the player, faster and
// faster, and grants its bonus within reach. It is not timed and not held for the run's end.
class PowerupLootDrop final : public LootDrop, public IPowerupLootDrop {
public:
    static constexpr int kCollisionLayer = Constants::EQUIPMENT_LAYER;
    static constexpr float kHomingDelay = 1.0F;
    // Distances up to and including this one use kNearAcceleration, larger ones kFarAcceleration.
    static constexpr float kNearDistance = 3.0F;
    static constexpr float kFarAcceleration = 2.5F;
    // Twenty times the far rate, so the last stretch is short: half a second of it adds 25 to the
    // speed.
    static constexpr float kNearAcceleration = 50.0F;
    static constexpr float kGrantDistance = 0.3F;

    SpriteAddress speedPowerupSprite;
    SpriteAddress damagePowerupSprite;

    static void Describe(engine::Schema<PowerupLootDrop>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructPowerup(IItemsFactory& itemsFactory, IPlayerCoreFacade& playerCore,
                          IWaypointManagerProvider& waypointManagerProvider,
                          ICoroutineRunner& coroutineRunner);

    void SetupPowerup(const engine::Vector3& position) override;
    int GetCollisionLayer() const override { return kCollisionLayer; }

    bool IsSpeedPowerup() const { return isSpeedPowerup_; }
    bool IsDamagePowerup() const { return isDamagePowerup_; }
    bool MovingTowardsPlayer() const { return moveTowardsPlayer_; }
    float Speed() const { return speed_; }

protected:
    void Awake() override;
    void OnDrop() override;
    void OnPickupDone() override;
    void Update() override;

private:
    void StartHoming();
    void StopHoming();
    void RemoveWaypoint();

    IItemsFactory* itemsFactory_ = nullptr;
    IPlayerCoreFacade* playerCore_ = nullptr;
    IWaypointManagerProvider* waypointManagerProvider_ = nullptr;
    ICoroutineRunner* coroutineRunner_ = nullptr;
    // Made in Awake and passed to both AddWaypoint and RemoveWaypoint, so the two calls name the
    // same waypoint.
    std::string waypointIdentifier_;
    // Looked up in Awake; it may be null, which the homing methods check for.
    engine::Collider* collider_ = nullptr;
    bool isSpeedPowerup_ = false;
    bool isDamagePowerup_ = false;
    bool moveTowardsPlayer_ = false;
    float speed_ = 1.0F;
    // Holds the pickup listener from SetupPowerup until RemoveWaypoint resets it.
    engine::ScopedSubscription waypointRemoval_;
};

}  // namespace game
