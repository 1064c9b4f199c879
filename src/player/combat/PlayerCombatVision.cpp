/*
 * Works out which enemies the player can see and reach, holds the current target, turns the player
 * towards it and finds what pellets hit. RefreshVision fills a list of visible enemies and narrows
 * it to those in weapon range; target choice, range checks and the marker read these two lists, so
 * their answers are as fresh as the last refresh. Sight and pellet tests share one viewpoint and
 * one ray routine. Init must run first, as the player, registry and configs come from it. The
 * lists hold plain pointers to enemies that this class does not own.
 */
#include "player/combat/PlayerCombatVision.h"

#include <algorithm>
#include <cmath>

#include "config/IConfigsService.h"
#include "config/records/CombatWeaponConfig.h"
#include "engine/camera/Camera.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/contracts/combat/IEnemyRegistry.h"
#include "foundation/contracts/objectives/ICinematicState.h"
#include "foundation/utils/TransformExtensions.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/combat/PlayerCombat.h"

namespace game {

namespace {

constexpr float kPelletRange = 100.0F;
// Shared by the near check in LookAt and the overlap in GetBulletHitEnemy, so changing it affects
// both sight and shooting.
constexpr float kSphereCheckRadius = 1.0F;
const engine::Color kInRangeColor{1.0F, 0.0F, 0.0F, 1.0F};
const engine::Color kOutOfRangeColor{1.0F, 235.0F / 255.0F, 4.0F / 255.0F, 1.0F};

// Points that practically coincide give the zero vector instead of a division by a tiny length;
// its dot product with any direction is then 0.
engine::Vector3 DirectionBetween(const engine::Vector3& from, const engine::Vector3& to) {
    const engine::Vector3 delta = to - from;
    return delta.Magnitude() <= 1e-5F ? engine::Vector3::zero : delta.Normalized();
}

// Walks the active tree in place, stopping at the first part on the enemy layer that passes the
// test: no lists are built, and an object off the enemy layer is not asked for colliders at all.
template <typename Test>
bool AnyEnemyPart(const engine::GameObject& object, const Test& test) {
    // An inactive object ends the walk for its whole subtree. A wrong layer skips only that
    // object's colliders, and its children are still visited.
    if (!object.ActiveInHierarchy()) {
        return false;
    }
    if (object.Layer() == PlayerCombatVision::kEnemyLayer) {
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            const engine::Collider* part = engine::Collider::Of(object.ComponentAt(i));
            if (part != nullptr && test(*part)) {
                return true;
            }
        }
    }
    const engine::Transform& node = *object.transform();
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (AnyEnemyPart(*node.GetChild(i)->gameObject(), test)) {
            return true;
        }
    }
    return false;
}

// An enemy without a transform reads as standing at the origin. GetEnemiesInRange leaves such
// enemies out, so they do not enter the lists.
engine::Vector3 PositionOf(const IDamageable& enemy) {
    const engine::Transform* transform = enemy.GetTransform();
    return transform != nullptr ? transform->Position() : engine::Vector3::zero;
}

}  // namespace

void PlayerCombatVision::Describe(engine::Schema<PlayerCombatVision>& s) {
    s.Field("visibilityLayerMask", &PlayerCombatVision::visibilityLayerMask);
    s.Field("combatRangeRenderer", &PlayerCombatVision::combatRangeRenderer);
    s.Field("spineTransform", &PlayerCombatVision::spineTransform);
    s.Field("enemySelector", &PlayerCombatVision::enemySelector);
    s.Field("rotationSpeed", &PlayerCombatVision::rotationSpeed);
}

void PlayerCombatVision::Init(PlayerCombat& combatPlugin, IConfigsService& configsService,
                              ICinematicState& cinematics, IEnemyRegistry& enemies) {
    combatPlugin_ = &combatPlugin;
    configsService_ = &configsService;
    cinematics_ = &cinematics;
    enemies_ = &enemies;
    // The player instance must already exist at this point. Without one, position reads as the
    // origin, physics as null and PlayerDead as true.
    ownerPlayer_ = PlayerBehaviour::Instance();
    ShowMarker(false);
}

const engine::PhysicsWorld* PlayerCombatVision::Physics() const {
    const PlayerBehaviour* player = ownerPlayer_.Get();
    return player != nullptr ? engine::PhysicsWorld::Of(player->GetWorld()) : nullptr;
}

engine::Vector3 PlayerCombatVision::PlayerPosition() const {
    const PlayerBehaviour* player = ownerPlayer_.Get();
    return player != nullptr ? player->transform()->Position() : engine::Vector3::zero;
}

// Distances are measured from position and rays start at the eye, kEyeHeight above it. Taking all
// of it once lets a pass over many enemies avoid repeating the lookups.
PlayerCombatVision::Viewpoint PlayerCombatVision::View() const {
    const engine::Vector3 position = PlayerPosition();
    return {Physics(), position, position + engine::Vector3::up * kEyeHeight, SightReach()};
}

float PlayerCombatVision::SightReach() const {
    return configsService_ != nullptr
               ? configsService_->RemoteGameConfig().combatBalance.playerCombatView
               : 0.0F;
}

bool PlayerCombatVision::PlayerDead() const {
    const PlayerBehaviour* player = ownerPlayer_.Get();
    return player == nullptr || !player->Alive();
}

// Also rejects null, so pointers that pass can be dereferenced. An invincible enemy counts as
// invalid while it stays so and drops out of sight at the next refresh.
bool PlayerCombatVision::IsValidEnemy(const IDamageable* enemy) {
    return enemy != nullptr && enemy->Alive() && !enemy->Invincible() &&
           enemy->Team() == Team::Enemy;
}

// Both conditions matter: a collider under the enemy's transform but on another layer is not taken
// as part of that enemy.
bool PlayerCombatVision::BelongsTo(const engine::Collider& collider, const IDamageable& enemy) {
    const engine::Transform* enemyTransform = enemy.GetTransform();
    return collider.gameObject()->Layer() == kEnemyLayer && enemyTransform != nullptr &&
           collider.transform()->IsChildOf(*enemyTransform);
}

// Walks the registry and returns the first enemy owning the collider. Null covers a collider that
// belongs to no registered enemy.
IDamageable* PlayerCombatVision::EnemyOf(const engine::Collider& collider) const {
    if (enemies_ == nullptr) {
        return nullptr;
    }
    for (IDamageable* enemy : enemies_->Enemies()) {
        if (enemy != nullptr && BelongsTo(collider, *enemy)) {
            return enemy;
        }
    }
    return nullptr;
}

// Sight comes first, as the range filter works on its output; enemiesInRange_ is thus a subset of
// enemiesInSight_.
void PlayerCombatVision::RefreshVision() {
    FilterEnemiesInCombatRange(GetEnemiesInRange(enemiesInSight_), enemiesInRange_);
}

// The current target is left alone. The next ProcessCurrentTarget no longer finds it in sight,
// looks for the closest enemy and, with the lists still empty, clears it.
void PlayerCombatVision::ForgetEnemies() {
    enemiesInSight_.clear();
    enemiesInRange_.clear();
}

// Fills the caller's vector and returns the same one, so its storage is reused between refreshes.
// It is cleared before the early returns, so a lack of registry, player or camera leaves no stale
// enemies behind.
std::vector<IDamageable*>& PlayerCombatVision::GetEnemiesInRange(
    std::vector<IDamageable*>& result) {
    result.clear();
    if (enemies_ == nullptr || !ownerPlayer_) {
        return result;
    }
    const ICameraBehaviour* rig = ICameraBehaviour::Instance();
    const engine::Camera* camera = rig != nullptr ? rig->Camera() : engine::Camera::Main();
    if (camera == nullptr) {
        return result;
    }
    // The view is the same for every enemy, and an enemy off screen needs no sight ray.
    const std::array<engine::Plane, 6> frustum = camera->FrustumPlanes();
    const Viewpoint view = View();
    for (IDamageable* enemy : enemies_->Enemies()) {
        // The order is needed as well as cheap: validity guards the dereferences, the screen test
        // needs a transform, and the ray comes last. The -1 turns off the facing test, so enemies
        // behind the player count if they are on screen.
        if (IsValidEnemy(enemy) && enemy->GetTransform() != nullptr &&
            Extensions::IsOnScreen(frustum, *enemy->GetTransform()) &&
            LookAt(*enemy, -1.0F, view).visible) {
            result.push_back(enemy);
        }
    }
    return result;
}

// The two vectors must be different objects, because result is cleared before cachedEnemies is
// read. An enemy exactly at the range limit is kept.
std::vector<IDamageable*>& PlayerCombatVision::FilterEnemiesInCombatRange(
    const std::vector<IDamageable*>& cachedEnemies, std::vector<IDamageable*>& result) {
    result.clear();
    const engine::Vector3 position = PlayerPosition();
    const float range = GetCurrentWeaponRange();
    for (IDamageable* enemy : cachedEnemies) {
        if (engine::Vector3::Distance(position, PositionOf(*enemy)) <= range) {
            result.push_back(enemy);
        }
    }
    return result;
}

float PlayerCombatVision::GetCurrentWeaponRange() const {
    if (combatPlugin_ == nullptr) {
        return 0.0F;
    }
    const auto& ultimate = combatPlugin_->Ultimate();
    // An activated ultimate replaces the weapon's range, unless its own range is 0, in which case
    // the normal weapon decides.
    if (ultimate.UltimateWeaponActivated() && ultimate.GetAttackRange() > 0.0F) {
        return ultimate.GetAttackRange();
    }
    const CombatWeaponConfig* weapon = combatPlugin_->WeaponConfig();
    if (weapon == nullptr) {
        return 0.0F;
    }
    // An engaged target widens the range by half the knockback force as a fraction, so one pushed
    // slightly back does not drop out. With range 10 and force 0.4 the factor is 1.2 and the range
    // 12.
    const float engaged =
        combatPlugin_->TargetIsEngaged() ? 1.0F + weapon->knockbackForce * 0.5F : 1.0F;
    return weapon->attackRange * engaged;
}

// The second value is another enemy standing in the way. It is null when the enemy is visible,
// when something off the enemy layer blocks the ray, or when the blocker is not registered.
std::pair<bool, IDamageable*> PlayerCombatVision::EnemyIsVisible(const IDamageable& enemy,
                                                                 float fov) const {
    const Sight sight = LookAt(enemy, fov, View());
    return {sight.visible, sight.blocker != nullptr ? EnemyOf(*sight.blocker) : nullptr};
}

PlayerCombatVision::Sight PlayerCombatVision::LookAt(const IDamageable& enemy, float fov,
                                                     const Viewpoint& view) const {
    const engine::Vector3& position = view.position;
    const engine::Vector3 enemyPosition = PositionOf(enemy);
    // Within touching distance the enemy is visible whatever the facing, and no ray is cast, so
    // this also holds without physics.
    if (engine::Vector3::Distance(position, enemyPosition) <= kTouchDistance) {
        return {true, nullptr};
    }
    const engine::PhysicsWorld* physics = view.physics;
    if (physics == nullptr) {
        return {false, nullptr};
    }
    // Both ends are raised by the same eye height, so on level ground the ray runs parallel to the
    // floor.
    const engine::Vector3 direction =
        DirectionBetween(view.eye, enemyPosition + engine::Vector3::up * kEyeHeight);
    engine::RaycastHit hit;
    if (!SightRay(view, direction, hit)) {
        return {false, nullptr};
    }
    bool counts = true;
    // fov is the smallest allowed dot product, not an angle: 0.5 accepts anything within 60
    // degrees of the player's forward. The value -1 skips the test. The direction goes to the
    // struck collider's transform, not to the hit point.
    if (fov != -1.0F) {
        const engine::Vector3 toHit =
            DirectionBetween(position, hit.collider->transform()->Position());
        counts = engine::Vector3::Dot(toHit, ownerPlayer_->transform()->Forward()) >= fov;
    }
    if (!counts || hit.collider->gameObject()->Layer() != kEnemyLayer) {
        return {false, nullptr};
    }
    if (BelongsTo(*hit.collider, enemy)) {
        return {true, nullptr};
    }
    // The near check's overlap, asked of the enemy's own parts: they are all it looks for.
    const engine::Transform* root = enemy.GetTransform();
    const engine::Vector3 point = hit.point;
    const engine::LayerMask mask = visibilityLayerMask;
    // Handles enemies crowded together. If the ray strikes a neighbour but a part of the wanted
    // enemy lies 0.8 from the hit point, it still counts as visible; at 1.5 it does not, and the
    // struck collider is reported as the blocker.
    const bool partNear =
        root != nullptr &&
        AnyEnemyPart(*root->gameObject(), [physics, &point, mask](const engine::Collider& part) {
            return physics->OverlapSphereFinds(part, point, kSphereCheckRadius, mask);
        });
    return partNear ? Sight{true, nullptr} : Sight{false, hit.collider};
}

// view.physics must not be null; LookAt and GetBulletHitEnemy both check it before calling.
// Nothing beyond view.reach is hit.
bool PlayerCombatVision::SightRay(const Viewpoint& view, const engine::Vector3& direction,
                                  engine::RaycastHit& hit) const {
    // Trigger zones do not block the sight; an enemy's own trigger volumes do.
    return view.physics->RaycastCountingTriggersOn(
        view.eye, direction, hit, view.reach, visibilityLayerMask, engine::LayerBit(kEnemyLayer));
}

// Enemies in weapon range are preferred, and those merely in sight serve when none is in range.
// Distances are measured now, while membership in the lists dates from the last refresh, so an
// enemy may have moved in between.
IDamageable* PlayerCombatVision::GetClosestEnemy() const {
    if (enemiesInSight_.empty()) {
        return nullptr;
    }
    const std::vector<IDamageable*>& list =
        enemiesInRange_.empty() ? enemiesInSight_ : enemiesInRange_;
    const engine::Vector3 position = PlayerPosition();
    const auto returnClosestInList = [&position](const std::vector<IDamageable*>& enemies) {
        IDamageable* closest = nullptr;
        float closestDistance = 0.0F;
        for (IDamageable* enemy : enemies) {
            const float distance = engine::Vector3::Distance(position, PositionOf(*enemy));
            // Strictly nearer only: the first of equally near enemies wins.
            if (closest == nullptr || distance < closestDistance) {
                closest = enemy;
                closestDistance = distance;
            }
        }
        return closest;
    };
    return returnClosestInList(list);
}

// With nobody in sight this clears the current target and returns false, so it is more than a
// query.
bool PlayerCombatVision::TryTargetClosestEnemy() {
    SetTarget(GetClosestEnemy());
    return CurrentTarget() != nullptr;
}

void PlayerCombatVision::SetTarget(IDamageable* target) {
    if (target == currentTarget_.Get()) {
        return;
    }
    // Stored before the event is raised, so listeners that ask for the current target get the new
    // one. The early return above keeps the event to real changes.
    currentTarget_ = target;
    currentTargetChange_.Raise(target);
    // The marker is only ever hidden here; ProcessCurrentTarget shows it and places it on the new
    // target.
    if (target == nullptr || !target->Alive()) {
        ShowMarker(false);
    }
}

bool PlayerCombatVision::CurrentTargetInCombatRange() const {
    IDamageable* target = CurrentTarget();
    return target != nullptr && target->Alive() &&
           std::find(enemiesInRange_.begin(), enemiesInRange_.end(), target) !=
               enemiesInRange_.end();
}

// This can change the target. When another enemy blocks the view, that enemy becomes the target,
// yet the call still returns false for both values; the new target is judged on the next call.
std::pair<bool, bool> PlayerCombatVision::CurrentTargetVisibility() {
    IDamageable* target = CurrentTarget();
    if (target == nullptr) {
        return {false, false};
    }
    const auto [visible, blocker] = EnemyIsVisible(*target, -1.0F);
    if (visible) {
        const engine::Vector3 toTarget = DirectionBetween(PlayerPosition(), PositionOf(*target));
        const bool faced =
            engine::Vector3::Dot(toTarget, ownerPlayer_->transform()->Forward()) > kFacedDot;
        return {true, faced};
    }
    if (blocker != nullptr) {
        SetTarget(blocker);
    }
    return {false, false};
}

// Carries the same side effect as CurrentTargetVisibility: a false result may mean the target has
// just been switched to a blocker.
bool PlayerCombatVision::CanEngageCurrentTarget() {
    const auto [visible, faced] = CurrentTargetVisibility();
    return visible && faced;
}

// Each pellet is traced separately, and an enemy struck by three of them appears three times, so
// the result counts hits rather than distinct enemies. Zero bullets give an empty list.
std::vector<IDamageable*> PlayerCombatVision::GetHitEnemies(float angle, int bullets) const {
    std::vector<IDamageable*> hits;
    if (!ownerPlayer_) {
        return hits;
    }
    const engine::Vector3 forward = ownerPlayer_->transform()->Forward();
    for (int i = 0; i < bullets; ++i) {
        const float jitter =
            bullets == 1 ? 0.0F : engine::Random::Range(-AIM_DEVIATION, AIM_DEVIATION);
        // Spreads the pellets evenly from 0 to 1. The last one takes 1 directly, which also avoids
        // dividing by zero when there is a single bullet.
        const float t =
            i == bullets - 1 ? 1.0F : static_cast<float>(i) / static_cast<float>(bullets - 1);
        // Clamping keeps jitter from pushing a pellet outside the fan. With angle 30 and four
        // bullets, before jitter, t is 0, 1/3, 2/3 and 1, giving yaws of -15, -5, 5 and 15.
        const float fan = std::clamp(t + jitter, 0.0F, 1.0F);
        const float yaw = angle * fan - angle / 2.0F;
        const engine::Vector3 direction =
            engine::Quaternion::AngleAxis(yaw, engine::Vector3::up) * forward;
        IDamageable* hit = GetBulletHitEnemy(direction, kPelletRange);
        if (IsValidEnemy(hit)) {
            hits.push_back(hit);
        }
    }
    return hits;
}

IDamageable* PlayerCombatVision::GetBulletHitEnemy(const engine::Vector3& direction,
                                                   float /*range*/) const {
    const Viewpoint view = View();
    if (view.physics == nullptr) {
        return nullptr;
    }
    const engine::PhysicsWorld* physics = view.physics;
    engine::RaycastHit hit;
    if (!SightRay(view, direction.Normalized(), hit) ||
        hit.collider->gameObject()->Layer() != kEnemyLayer) {
        return nullptr;
    }
    std::array<engine::Collider*, MAX_COLLIDER_CHECK> nearby{};
    // The count is capped at the array size before it is used as a loop limit, so the loop cannot
    // read past nearby.
    const std::size_t found = std::min<std::size_t>(
        physics->OverlapSphereNonAlloc(hit.point, kSphereCheckRadius, nearby, visibilityLayerMask),
        nearby.size());
    for (std::size_t i = 0; i < found; ++i) {
        if (nearby[i]->gameObject()->Layer() == kEnemyLayer) {
            // The overlap only confirms that an enemy part is near the hit point; the enemy
            // returned is the one owning the collider the ray struck.
            return EnemyOf(*hit.collider);
        }
    }
    return nullptr;
}

void PlayerCombatVision::ProcessLookAtTarget(bool instant) {
    IDamageable* target = CurrentTarget();
    if (target == nullptr || combatPlugin_ == nullptr || !combatPlugin_->PlayerIsInFullCombat() ||
        !ownerPlayer_) {
        return;
    }
    engine::Transform& player = *ownerPlayer_->transform();
    // Height is removed so the player turns about the vertical axis and does not tilt towards a
    // higher or lower enemy. A target straight above or below leaves no direction to turn to,
    // hence the check that follows.
    const engine::Vector3 flat = engine::Vector3::ProjectOnPlane(
        PositionOf(*target) - player.Position(), engine::Vector3::up);
    if (flat.SqrMagnitude() < 1e-10F) {
        return;
    }
    const engine::Quaternion wanted = engine::Quaternion::LookRotation(flat, engine::Vector3::up);
    // A gradual turn is limited to rotationSpeed times the frame time, so turning takes about as
    // long at any frame rate.
    player.SetRotation(
        instant ? wanted
                : engine::Quaternion::RotateTowards(player.Rotation(), wanted,
                                                    rotationSpeed * engine::Time::DeltaTime()));
}

void PlayerCombatVision::UpdateCombatRangeIndicator() {
    IRangeIndicator* circle = combatRangeRenderer.Get();
    if (circle == nullptr) {
        return;
    }
    // A range of 0 stands for hidden. It is set on every call, so the circle comes back by itself
    // once combat is on and no cinematic is showing.
    const bool hidden = combatPlugin_ == nullptr || !combatPlugin_->InCombat() || PlayerDead() ||
                        (cinematics_ != nullptr && cinematics_->IsShowingCinematic());
    circle->SetRange(hidden ? 0.0F : GetCurrentWeaponRange() * kRangeCircleScale);
}

// This can hide the marker but never shows it. ProcessCurrentTarget shows it whenever there is a
// target, so if both run in one frame the later call decides.
void PlayerCombatVision::Process() {
    UpdateCombatRangeIndicator();
    if (PlayerDead() || combatPlugin_ == nullptr || !combatPlugin_->CombatEnabled()) {
        ShowMarker(false);
    }
}

void PlayerCombatVision::ProcessCurrentTarget() {
    IDamageable* target = CurrentTarget();
    ShowMarker(target != nullptr);
    if (target == nullptr) {
        return;
    }
    // A target that died, turned invincible or left the view is missing from the list after a
    // refresh and is replaced here. Colour and position wait for the next call; if no replacement
    // exists, SetTarget hides the marker again.
    if (std::find(enemiesInSight_.begin(), enemiesInSight_.end(), target) ==
        enemiesInSight_.end()) {
        TryTargetClosestEnemy();
        return;
    }
    if (engine::SpriteRenderer* marker = enemySelector.Get()) {
        marker->SetColor(CurrentTargetInCombatRange() ? kInRangeColor : kOutOfRangeColor);
        // Lifted by 0.1 above the enemy's position, so the marker does not lie exactly at that
        // height.
        marker->transform()->SetPosition(PositionOf(*target) + engine::Vector3(0.0F, 0.1F, 0.0F));
    }
}

void PlayerCombatVision::ShowMarker(bool visible) {
    if (engine::SpriteRenderer* marker = enemySelector.Get()) {
        marker->gameObject()->SetActive(visible);
    }
}

}  // namespace game
