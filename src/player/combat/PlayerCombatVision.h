#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Layers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/combat/IRangeIndicator.h"

namespace engine {
class Collider;
class PhysicsWorld;
struct RaycastHit;
class Transform;
}  // namespace engine

namespace game {

class ICinematicState;
class IConfigsService;
class IDamageable;
class IEnemyRegistry;
class PlayerBehaviour;
class PlayerCombat;

// The eyes of the player's combat: which enemies are in sight and in weapon range, which one
// is the target, the marker under it, the range circle, turning toward the target and the
// pellet rays of spread weapons. Sight rays start 1.5 units above the player and recognise
// enemies by their layer. Embedded in the combat plugin with its settings from the template.
class PlayerCombatVision {
public:
    static constexpr int kEnemyLayer = 11;
    static constexpr int MAX_COLLIDER_CHECK = 5;
    static constexpr float AIM_DEVIATION = 0.1F;
    static constexpr float kEyeHeight = 1.5F;
    static constexpr float kTouchDistance = 0.5F;
    static constexpr float kFacedDot = 0.8F;
    static constexpr float kRangeCircleScale = 0.17F;

    engine::LayerMask visibilityLayerMask = 0;
    engine::Ref<IRangeIndicator> combatRangeRenderer;
    engine::Ref<engine::Transform> spineTransform;  // reserved for a spine aim
    engine::Ref<engine::SpriteRenderer> enemySelector;
    float rotationSpeed = 750.0F;  // degrees per second

    static void Describe(engine::Schema<PlayerCombatVision>& s);

    void Init(PlayerCombat& combatPlugin, IConfigsService& configsService,
              ICinematicState& cinematics, IEnemyRegistry& enemies);

    IDamageable* CurrentTarget() const { return currentTarget_.Get(); }
    const std::vector<IDamageable*>& EnemiesInSight() const { return enemiesInSight_; }
    const std::vector<IDamageable*>& EnemiesInCombatRange() const { return enemiesInRange_; }
    engine::Event<IDamageable*>& OnCurrentTargetChange() { return currentTargetChange_; }

    void Process();
    // Late in the frame: the marker follows the target, a target out of sight is replaced.
    void ProcessCurrentTarget();
    void RefreshVision();
    // Drops the sight lists in frames that do not refresh them, so no later frame reads an
    // enemy that left meanwhile.
    void ForgetEnemies();
    std::vector<IDamageable*>& GetEnemiesInRange(std::vector<IDamageable*>& result);
    std::vector<IDamageable*>& FilterEnemiesInCombatRange(
        const std::vector<IDamageable*>& cachedEnemies, std::vector<IDamageable*>& result);
    IDamageable* GetClosestEnemy() const;
    bool TryTargetClosestEnemy();
    void SetTarget(IDamageable* target);
    bool CurrentTargetInCombatRange() const;
    // (visible, faced); a blocking enemy becomes the target.
    std::pair<bool, bool> CurrentTargetVisibility();
    bool CanEngageCurrentTarget();
    // (visible, the enemy in the way or none); fov -1 means no field-of-view limit.
    std::pair<bool, IDamageable*> EnemyIsVisible(const IDamageable& enemy, float fov) const;
    float GetCurrentWeaponRange() const;
    // One ray per pellet, fanned over `angle` degrees around the player's forward direction.
    std::vector<IDamageable*> GetHitEnemies(float angle, int bullets) const;
    // The range argument does not limit the ray: sight's own reach does.
    IDamageable* GetBulletHitEnemy(const engine::Vector3& direction, float range) const;
    void ProcessLookAtTarget(bool instant);
    void UpdateCombatRangeIndicator();

private:
    // What the sight ray toward an enemy met: whether the enemy counts as seen, else the enemy
    // layer collider in the way (none when nothing of an enemy blocks).
    struct Sight {
        bool visible = false;
        const engine::Collider* blocker = nullptr;
    };
    // Where the sight looks from: taken once for all the rays of a look around, as nothing
    // they depend on moves between them.
    struct Viewpoint {
        const engine::PhysicsWorld* physics = nullptr;
        engine::Vector3 position;
        engine::Vector3 eye;
        float reach = 0.0F;
    };
    Viewpoint View() const;
    // EnemyIsVisible without the search for the blocker's enemy, for callers that only ask
    // whether it is seen.
    Sight LookAt(const IDamageable& enemy, float fov, const Viewpoint& view) const;
    const engine::PhysicsWorld* Physics() const;
    engine::Vector3 PlayerPosition() const;
    float SightReach() const;
    // The first collider a sight ray from the eye meets, in a view with a physics world.
    // Trigger volumes off the enemy layer (areas, zones) are looked through; an enemy's hit
    // volume is not.
    bool SightRay(const Viewpoint& view, const engine::Vector3& direction,
                  engine::RaycastHit& hit) const;
    // The registered enemy the collider belongs to, or none.
    IDamageable* EnemyOf(const engine::Collider& collider) const;
    static bool BelongsTo(const engine::Collider& collider, const IDamageable& enemy);
    static bool IsValidEnemy(const IDamageable* enemy);
    void ShowMarker(bool visible);
    bool PlayerDead() const;

    PlayerCombat* combatPlugin_ = nullptr;
    engine::Ref<PlayerBehaviour> ownerPlayer_;
    IConfigsService* configsService_ = nullptr;
    ICinematicState* cinematics_ = nullptr;
    IEnemyRegistry* enemies_ = nullptr;
    engine::Ref<IDamageable> currentTarget_;
    std::vector<IDamageable*> enemiesInSight_;
    std::vector<IDamageable*> enemiesInRange_;
    engine::Event<IDamageable*> currentTargetChange_;
};

}  // namespace game
