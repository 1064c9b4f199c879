/*
 * Flies a drone along with the player and chooses what it fires at. StartAttack spawns it; each
 * Process then runs Follow, which moves the drone and sets canShoot_, before Attack, which needs
 * that flag and passes the chosen target to Shoot. The flight ends in StopDrone when time runs
 * out, the player dies, or the drone, its configuration or the player is gone. activated_ stays
 * set during the flight and is what lets StopDrone act.
 */
#include "player/combat/UltimateDrone.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "config/balance/BalanceMath.h"
#include "config/records/UltimateKindConfigs.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/contracts/combat/IEnemyRegistry.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerHarvesting.h"
#include "player/combat/Drone.h"
#include "player/combat/PlayerCombatUltimate.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {

namespace {

constexpr float kHoverHeight = 2.8F;
// The farthest the drone may be from its hover point and still fire; the distance to the target
// plays no part in it.
constexpr float kShootingDistance = 3.0F;
constexpr float kResourceDamageFactor = 1.5F;

// `resource` travels with the target because Shoot computes damage for resources by a different
// formula.
struct Candidate {
    IDamageable* target = nullptr;
    bool resource = false;
};

// The first of the nearest to `from`.
const Candidate* Nearest(const std::vector<Candidate>& candidates, const engine::Vector3& from) {
    const Candidate* best = nullptr;
    float bestDistance = 0.0F;
    for (const Candidate& candidate : candidates) {
        // Needs targets with a transform; Attack drops those without one before they get into a
        // list.
        const float distance =
            engine::Vector3::Distance(candidate.target->GetTransform()->Position(), from);
        if (best == nullptr || distance < bestDistance) {
            best = &candidate;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

UltimateDrone::UltimateDrone(PlayerCombatUltimate& ultimate) : UltimateAction(ultimate) {
    if (PlayerBehaviour* player = ultimate.Player()) {
        playerDie_ = engine::ScopedSubscription(player->OnDie(), [this] { StopDrone(); });
    }
}

bool UltimateDrone::Serves(const UltimateWeaponConfig& config) const {
    return dynamic_cast<const DroneUltimateWeaponConfig*>(&config) != nullptr;
}

void UltimateDrone::StartAttack(const UltimateWeaponConfig& config, const OnStart& onStart) {
    const auto* drone = dynamic_cast<const DroneUltimateWeaponConfig*>(&config);
    if (drone == nullptr) {
        return;
    }
    // Has to come before activated_ is set: StopDrone returns at once when the flag is down, and
    // its Reset would clear a flag raised earlier for the new flight.
    if (spawnedDrone_) {
        StopDrone();
    }
    activated_ = true;
    config_ = &config;
    if (!Spawn(*drone)) {
        // A failed spawn disarms the action and leaves onStart uncalled, so the caller does not
        // hear of a start.
        activated_ = false;
        return;
    }
    if (onStart) {
        onStart();
    }
}

bool UltimateDrone::Spawn(const DroneUltimateWeaponConfig& config) {
    PlayerBehaviour* player = ultimate_.Player();
    const engine::Template* prefab = ultimate_.LoadTemplate(config.dronePrefab);
    if (prefab == nullptr) {
        engine::log::Error("[UltimateDrone] The ultimate \"" + config.Id +
                           "\" has no drone template; no drone flies");
        return false;
    }
    if (player == nullptr) {
        return false;
    }
    firstShotMade_ = false;
    const float bonus =
        ultimate_.EquippedBonus(static_cast<int>(EquipmentBonus::IncreasedDroneDuration));
    // A bonus of 50 on a duration of 10 gives 15 seconds. The value is above zero from here on,
    // which makes Process work, but it does not shrink until firstShotMade_ is set.
    remainderTime_ = (1.0F + bonus / 100.0F) * config.duration;
    engine::InstantiateOptions options;
    // The drone enters 8 units behind and 6 above the player. The hover point is 1 behind and 2.8
    // above, so with a level forward direction it starts about 7.7 units away, beyond
    // kShootingDistance, and has to fly in before it may fire.
    options.position = player->transform()->Position() - player->transform()->Forward() * 8.0F +
                       engine::Vector3{0.0F, 6.0F, 0.0F};
    engine::GameObject* made = ultimate_.Instantiate(*prefab, options);
    Drone* drone = made != nullptr ? made->GetComponent<Drone>() : nullptr;
    if (drone == nullptr) {
        if (made != nullptr) {
            engine::log::Error("[UltimateDrone] The drone template of \"" + config.Id +
                               "\" has no Drone component");
            // Nothing would keep a reference to an object without a Drone, so it is removed here.
            made->Destroy();
        }
        // Back to zero, or Process would take the failed spawn for a flight.
        remainderTime_ = 0.0F;
        return false;
    }
    drone->SetConfig(config);
    spawnedDrone_ = drone;
    ultimate_.RegisterUltimateUsed(100.0F, 2.0F);
    return true;
}

void UltimateDrone::Process() {
    if (remainderTime_ <= 0.0F) {
        return;
    }
    const auto* config = dynamic_cast<const DroneUltimateWeaponConfig*>(config_);
    if (!spawnedDrone_ || config == nullptr || ultimate_.Player() == nullptr) {
        // Gone with its scene: nothing flies any more.
        StopDrone();
        return;
    }
    if (firstShotMade_) {
        remainderTime_ -= engine::Time::DeltaTime();
    }
    // Follow and Attack use the player and the drone without checking them; the test above is
    // their precondition. The time is checked after Attack, so the last frame can still fire.
    Follow();
    Attack(*config);
    if (remainderTime_ <= 0.0F) {
        StopDrone();
    }
}

void UltimateDrone::Follow() {
    const engine::Transform& player = *ultimate_.Player()->transform();
    engine::Transform& drone = *spawnedDrone_->transform();
    const engine::Vector3 hover =
        player.Position() + engine::Vector3{0.0F, kHoverHeight, 0.0F} - player.Forward();
    const engine::Vector3 at = drone.Position();
    // Measured before this frame's move, so a drone that arrives in this frame may fire from the
    // next one.
    canShoot_ = engine::Vector3::Distance(at, hover) <= kShootingDistance;
    // Each frame covers a share of the remaining way: 0.02 seconds * 3 is 6 percent, or 0.3 of 5
    // units. The clamp matters for frames longer than a third of a second, which would otherwise
    // overshoot the hover point.
    drone.SetPosition(at +
                      (hover - at) *
                          std::clamp(engine::Time::DeltaTime() * DRONE_MOVEMENT_SPEED, 0.0F, 1.0F));
}

void UltimateDrone::Attack(const DroneUltimateWeaponConfig& config) {
    if (engine::Time::TimeSinceStart() < nextShotTime_ || !canShoot_) {
        return;
    }
    PlayerBehaviour& player = *ultimate_.Player();
    const engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(player.GetWorld());
    if (physics == nullptr) {
        return;
    }
    // Both the search radius and the choice of the nearest start from the player, not from the
    // drone.
    const engine::Vector3 from = player.transform()->Position();
    // The count is capped at the buffer's size, so the loop below stays inside the array whatever
    // number comes back. Trigger colliders are asked for too.
    const std::size_t found =
        std::min(physics->OverlapSphereNonAlloc(from, config.attackRange, destructableCache_,
                                                engine::kAllLayers, engine::QueryTriggers::Collide),
                 destructableCache_.size());
    const IEnemyRegistry* registry = ultimate_.Services().enemies;
    const std::vector<IDamageable*> registered =
        registry != nullptr ? registry->Enemies() : std::vector<IDamageable*>{};
    const auto* harvesting = player.GetPlugin<PlayerHarvesting>();
    std::vector<Candidate> enemies;
    std::vector<Candidate> others;
    for (std::size_t i = 0; i < found; ++i) {
        const engine::Collider* collider = destructableCache_[i];
        if (collider == nullptr || collider->gameObject() == player.gameObject()) {
            continue;
        }
        auto* target = collider->gameObject()->GetComponent<IDamageable>();
        if (target == nullptr || target->GetTransform() == nullptr || !target->Alive() ||
            target->Invincible()) {
            continue;
        }
        // A target whose object carries several colliders is found several times, but is listed
        // once.
        const auto has = [target](const std::vector<Candidate>& list) {
            return std::ranges::any_of(list,
                                       [target](const Candidate& c) { return c.target == target; });
        };
        // The registry decides what an enemy is; other damageable objects go to the second list.
        if (std::ranges::find(registered, target) != registered.end()) {
            if (!has(enemies)) {
                enemies.push_back({target, false});
            }
            continue;
        }
        const auto* resource = dynamic_cast<const ResourceBehaviour*>(target);
        // A resource counts only if the player's harvesting can attack it and it can be damaged
        // now; without the harvesting plugin none does. Other damageable objects skip this test.
        if (resource != nullptr &&
            (harvesting == nullptr || !harvesting->CanAttackTarget(*resource) ||
             !resource->CanBeDamaged())) {
            continue;
        }
        if (!has(others)) {
            others.push_back({target, resource != nullptr});
        }
    }
    const Candidate* chosen = Nearest(enemies.empty() ? others : enemies, from);
    // With nothing to shoot, nextShotTime_ stays as it is, so the search runs again in the next
    // frame instead of waiting out a cooldown.
    if (chosen != nullptr) {
        Shoot(config, *chosen->target, chosen->resource);
    }
}

void UltimateDrone::Shoot(const DroneUltimateWeaponConfig& config, IDamageable& target,
                          bool resource) {
    PlayerBehaviour& player = *ultimate_.Player();
    int damage = 0;
    if (resource) {
        const auto* harvesting = player.GetPlugin<PlayerHarvesting>();
        // Halves round to the even number: 5 * 1.5 = 7.5 gives 8, and 7 * 1.5 = 10.5 gives 10.
        damage = balance::RoundHalfEven(
            (harvesting != nullptr ? harvesting->OriginalDamage() : 0.0F) * kResourceDamageFactor);
    } else {
        damage = ultimate_.WeaponDamage(config);
    }
    const float powerup = ultimate_.DamagePowerupMultiplier();
    const float bonus =
        ultimate_.EquippedBonus(static_cast<int>(EquipmentBonus::IncreasedDroneDamage));
    damage = balance::RoundHalfEven(powerup * (1.0F + bonus / 100.0F) * static_cast<float>(damage));
    // The damage is split over the two shots by integer division: base 15 with a powerup of 2 and
    // a bonus of 10 percent makes 33, and 16 is passed on.
    spawnedDrone_->ShootTwice(&player, target, damage / 2);
    const float fireRate =
        ultimate_.EquippedBonus(static_cast<int>(EquipmentBonus::IncreasedDroneFireRate));
    // The bonus divides the cooldown: 25 turns 1 second into 0.8.
    nextShotTime_ =
        engine::Time::TimeSinceStart() + config.shotCooldown / (1.0F + fireRate / 100.0F);
    // The first volley starts the countdown in Process, so the flying time is registered here and
    // not at the spawn.
    if (!firstShotMade_) {
        ultimate_.RegisterUltimateUsed(remainderTime_, 0.0F);
        firstShotMade_ = true;
    }
}

void UltimateDrone::StopDrone() {
    // Makes repeated calls harmless, such as a death after the time has run out.
    if (!activated_) {
        return;
    }
    remainderTime_ = 0.0F;
    ultimate_.RegisterUltimateUsed(0.0F, 1.0F);
    if (Drone* drone = spawnedDrone_.Get()) {
        drone->StopDrone();
    }
    // The drone is told to stop but not destroyed here; dropping the reference means SpawnedDrone
    // returns none from now on.
    spawnedDrone_ = nullptr;
    Reset();
}

}  // namespace game
