#pragma once

#include <array>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "player/combat/UltimateAction.h"

namespace engine {
class Collider;
}

namespace game {

class Drone;
class DroneUltimateWeaponConfig;
class IDamageable;

// A drone that hovers behind the player and fires a pair of lasers per volley at the nearest
// enemy in range (crates and other harvestables only when no enemy is there). Its flying time
// runs only from its first shot; the player keeps shooting meanwhile.
class UltimateDrone final : public UltimateAction {
public:
    static constexpr float DRONE_MOVEMENT_SPEED = 3.0F;
    static constexpr std::size_t kColliderBuffer = 128;

    explicit UltimateDrone(PlayerCombatUltimate& ultimate);

    bool Serves(const UltimateWeaponConfig& config) const override;
    void Process() override;
    void StartAttack(const UltimateWeaponConfig& config, const OnStart& onStart) override;
    bool ShouldAllowPlayerShooting() const override { return true; }
    void Dispose() override { playerDie_.Reset(); }

    Drone* SpawnedDrone() const { return spawnedDrone_.Get(); }
    float RemainderTime() const { return remainderTime_; }

private:
    bool Spawn(const DroneUltimateWeaponConfig& config);
    void Follow();
    void Attack(const DroneUltimateWeaponConfig& config);
    void Shoot(const DroneUltimateWeaponConfig& config, IDamageable& target, bool resource);
    void StopDrone();

    engine::Ref<Drone> spawnedDrone_;
    float remainderTime_ = 0.0F;
    double nextShotTime_ = 0.0;
    bool firstShotMade_ = false;
    bool canShoot_ = false;
    std::array<engine::Collider*, kColliderBuffer> destructableCache_{};
    engine::ScopedSubscription playerDie_;
};

}  // namespace game
