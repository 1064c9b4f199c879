#pragma once

#include <array>
#include <string>

#include "config/balance/EnemyType.h"
#include "engine/animation/ClipTransition.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/di/Injectable.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"
#include "foundation/utils/AnimationArgs.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class ActorEnemy;
class IEnemyFacade;
class IPlayerGameplayFacade;

// An enemy waiting, idle and undamageable, on a raised edge from the start of the scene; the
// first time the player walks into the trigger it climbs over, drops along a curve to
// `endPosition` and chases the player, unless the fall killed it.
class EnemyRailingTrigger : public engine::Component,
                            public engine::IInjectable,
                            public engine::ITriggerHandler {
public:
    // Metres of height difference one `fallArgs.time` covers.
    static constexpr float kFallProportion = 5.5F;
    static constexpr float kDieOnLandingChance = 0.15F;

    engine::AssetRef<engine::behaviour::BehaviourTree> behaviourTree;
    EnemyType enemyType = EnemyType::Walker;
    float forwardOffset = 0.0F;
    engine::Ref<engine::Transform> startPosition;
    engine::Ref<engine::Transform> endPosition;
    engine::ClipTransition enemyPrepareAnimation;
    engine::ClipTransition enemyIdleAnimation;
    engine::ClipTransition enemyLandAnimation;
    AnimationArgs moveArgs;
    AnimationArgs fallArgs;

    static void Describe(engine::Schema<EnemyRailingTrigger>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IEnemyFacade& enemyFacade, IPlayerGameplayFacade& playerGameplayFacade);

    ActorEnemy* Enemy() const { return enemy_.Get(); }
    bool EncounterStarted() const { return encounterStarted_; }
    const std::array<engine::Vector3, 3>& PathPoints() const { return pathPoints_; }
    // Seconds the drop from the edge to the end position takes.
    float FallDuration() const;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::string MissingPart() const;
    void ProcessPath();
    engine::Task<void> PrepareEnemy();
    void StartEncounter();
    void Land();
    void ChasePlayer();
    engine::Task<void> PlayLocomotionNextFrame();

    IEnemyFacade* enemyFacade_ = nullptr;
    IPlayerGameplayFacade* playerGameplayFacade_ = nullptr;
    std::array<engine::Vector3, 3> pathPoints_{};
    engine::Ref<ActorEnemy> enemy_;
    bool encounterStarted_ = false;
    engine::Sequence dropSequence_;
};

}  // namespace game
