#pragma once

#include <memory>

#include "combat/ai/AbilityNode.h"
#include "config/records/EnemyAbilityConfigs.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Layers.h"
#include "engine/tasks/Routine.h"

namespace engine {
class SoundEventLibrary;
}  // namespace engine

namespace game {

class ICoroutineRunner;

// Where a leap lands, how high it rises and how long it flies.
struct JumpArc {
    engine::Vector3 landing;
    float height = 1.0F;
    float flightTime = 1.0F;
};

// The enemy crouches facing its target, then leaps beside it (within ±1.5 of the point one
// unit in front of it, or onto it where that point is covered) in an arc as high and long as
// the target is far, up to the range's maximum. It takes no damage in the air. The leap runs
// on the shared routine runner: a task ended early still lands the enemy and makes it
// damageable again. After the task the path follower turns at 180°/s.
class JumpAbilityNode final : public AbilityNode<JumpEnemyAbilityConfig> {
public:
    static constexpr float ROTATION_SPEED_DEFAULT = 90.0F;
    static constexpr float JUMP_TARGET_RADIUS = 2.0F;
    static constexpr float JUMP_TARGET_MIN_RADIUS = 1.5F;
    static constexpr float ROTATION_SPEED_AFTER_LANDING = 180.0F;
    static constexpr float kTakeOffDelay = 0.05F;
    static constexpr float kCoverProbeRadius = 0.5F;
    static constexpr float kCoverProbeDistance = 200.0F;
    // Layers 0, 9, 14 and 17.
    static constexpr engine::LayerMask kCoverLayers = 147969;

    static void Describe(engine::Schema<JumpAbilityNode>& s) {
        s.Base<AbilityNode<JumpEnemyAbilityConfig>>();
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICoroutineRunner& coroutineRunner, engine::SoundEventLibrary& sounds) {
        coroutineRunner_ = &coroutineRunner;
        sounds_ = &sounds;
    }

    // The leap from `from` towards the target (none: a hop in place); `unitCircle` is the
    // random point inside the unit circle that spreads the landing.
    static JumpArc PlanJump(const engine::Vector3& from, const engine::Transform* target,
                            float maxRange, engine::Vector2 unitCircle);

protected:
    void OnStart() override;
    engine::behaviour::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    // The task may be gone by each wake-up: it is reached through `self` only.
    static engine::Routine Leap(std::weak_ptr<JumpAbilityNode*> self, int run);
    // Airborne; the flight time.
    float TakeOff();
    void Land(int run);

    int run_ = 0;
    // Made at the first start, so a copied task never shares the original's.
    std::shared_ptr<JumpAbilityNode*> self_;
    ICoroutineRunner* coroutineRunner_ = nullptr;
    engine::SoundEventLibrary* sounds_ = nullptr;
};

}  // namespace game
