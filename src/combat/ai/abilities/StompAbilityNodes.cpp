/*
 * Plays a boss's stomp as three behaviour tasks: the foot goes up, the boss holds while line
 * telegraphs appear, then the clip's event throws a fan of projectiles. The tasks hand nothing to
 * each other directly: the kinematic flag stays on the boss's rigidbody and the telegraphs stay
 * under its game object from one task to the next. An OnEnd with a status other than Success
 * undoes both through Abandon, unless the stomp event has already done so. A successful end leaves
 * them for the next task.
 */
#include "combat/ai/abilities/StompAbilityNodes.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "assets/AssetReference.h"
#include "combat/actors/IActorStats.h"
#include "combat/ai/IAnimationEventHandler.h"
#include "combat/ai/abilities/AbilitySounds.h"
#include "combat/ai/abilities/BossAbilityGeometry.h"
#include "combat/projectiles/DamageLineIndicator.h"
#include "combat/projectiles/IProjectilePool.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/contracts/audiofx/IIndicatorsPool.h"
#include "foundation/contracts/audiofx/IIndicatorsService.h"
#include "foundation/utils/HelperTransforms.h"
#include "player/behaviour/PlayerBehaviour.h"

namespace game {

using engine::behaviour::TaskStatus;

namespace {

engine::Rigidbody* BodyOf(const engine::behaviour::Task& task) {
    engine::GameObject* object = task.gameObject();
    return object != nullptr ? object->GetComponent<engine::Rigidbody>() : nullptr;
}

void HoldBody(engine::Rigidbody* body, bool kinematic) {
    if (body != nullptr) {
        body->SetKinematic(kinematic);
    }
}

// Every line telegraph showing under the boss goes back to the pool.
void PoolLines(const engine::behaviour::Task& task, IIndicatorsPool* pool) {
    engine::GameObject* object = task.gameObject();
    if (object == nullptr || pool == nullptr) {
        return;
    }
    for (DamageLineIndicator* line : object->GetComponentsInChildren<DamageLineIndicator>()) {
        pool->Put(line);
    }
}

// What an aborted stomp leaves undone.
void Abandon(const engine::behaviour::Task& task, engine::Rigidbody* body, IIndicatorsPool* pool) {
    PoolLines(task, pool);
    HoldBody(body, false);
}

// Shared by ShowLines and LaunchFan so that telegraph i and projectile i take the same angle off
// the forward passed in. A change to the fan made in only one of them would make the lines point
// where no projectile goes.
engine::Vector3 FanDirection(const StompEnemyAbilityConfig& config, const engine::Vector3& forward,
                             int i) {
    return BossAbilityGeometry::TurnedForward(
        forward, static_cast<float>(BossAbilityGeometry::FanAngle(
                     config.projectilesAmount, config.angleBetweenProjectiles, i)));
}

// Owns copies of what it reads, so it may outlive the task that started it.
engine::Routine LaunchFan(IProjectilePool* pool, IAbilityOwner* owner,
                          std::shared_ptr<const StompEnemyAbilityConfig> config) {
    for (int i = 0; i < config->projectilesAmount; ++i) {
        // Stats, position and forward are read again on each pass because the coroutine suspends
        // at every launch: a boss that turns in between sends the later projectiles off from its
        // new heading.
        IActorStats* stats = owner->Stats();
        engine::Transform& boss = *owner->transform();
        const engine::Vector3 start = boss.Position();
        const engine::Vector3 direction = FanDirection(*config, boss.Forward(), i);
        auto launch =
            pool->TakeProjectile(AssetReference(config->projectilePrefab.Key()), owner->Owner(),
                                 start, TargetPositionRequest(start + direction),
                                 stats != nullptr ? stats->GetDamage(config->damageMultiplier) : 0);
        co_yield launch;
    }
}

}  // namespace

void StartStompAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    AbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &StartStompAbilityNode::Construct);
}

void StartStompAbilityNode::Construct(IIndicatorsPool& indicatorsPool,
                                      engine::SoundEventLibrary& sounds) {
    indicatorsPool_ = &indicatorsPool;
    sounds_ = &sounds;
}

void StartStompAbilityNode::OnAwake() {
    AbilityNode::OnAwake();
    rigidbody_ = BodyOf(*this);
}

void StartStompAbilityNode::OnStart() {
    AbilityNode::OnStart();
    const StompEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    // Held from here through the following task: a successful end does not let go, and Stomp frees
    // the body later.
    HoldBody(rigidbody_, true);
    AbilitySounds::PlayAt(sounds_, config->stompPrepareSound,
                          AbilityOwner()->transform()->Position());
    if (IAnimationEventHandler* handler =
            AbilityOwner()->PlayAnimation(config->stompStartAnimation);
        handler != nullptr) {
        handler->OnComplete([this] { ThrowSuccess(); });
    }
}

void StartStompAbilityNode::OnEnd() {
    AbilityNode::OnEnd();
    if (Status() != TaskStatus::Success) {
        Abandon(*this, rigidbody_, indicatorsPool_);
    }
}

void StompHoldAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    ContinousAbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &StompHoldAbilityNode::Construct);
}

void StompHoldAbilityNode::Construct(IIndicatorsService& indicatorsService,
                                     IIndicatorsPool& indicatorsPool,
                                     engine::SoundEventLibrary& sounds) {
    indicatorsService_ = &indicatorsService;
    indicatorsPool_ = &indicatorsPool;
    sounds_ = &sounds;
}

void StompHoldAbilityNode::OnAwake() {
    ContinousAbilityNode::OnAwake();
    rigidbody_ = BodyOf(*this);
}

void StompHoldAbilityNode::OnStart() {
    ContinousAbilityNode::OnStart();
    const StompEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    AbilityOwner()->PlayAnimation(config->stompLoopAnimation);
    AbilitySounds::PlayAt(sounds_, config->stompSound, AbilityOwner()->transform()->Position());
    // The handle is kept so that OnEnd can stop the coroutine, which reads this node's members
    // between waits.
    routine_ = StartRoutine(ShowLines());
    // The hold runs from now, not from the arrival of the last line, so slow requests do not
    // lengthen it.
    StartContinous(config->holdDuration);
}

// Dereferences the configuration and owner unchecked: OnStart starts it only after testing both.
// Lines are requested one after another, each once the previous request is over.
engine::Routine StompHoldAbilityNode::ShowLines() {
    const StompEnemyAbilityConfig& config = *Config();
    if (indicatorsService_ == nullptr) {
        co_return;
    }
    for (int i = 0; i < config.projectilesAmount; ++i) {
        auto request = indicatorsService_->DisplayLineIndicator(
            AssetReference(config.indicatorPrefab.Key()), *AbilityOwner()->transform(),
            config.indicatorChargeDuration + config.holdDuration);
        co_yield request;
        if (DamageLineIndicator* line = request.IsCompleted() ? request.Result() : nullptr) {
            // Uses the boss's forward at this moment, since OnUpdate has kept turning it while the
            // request was pending.
            line->transform()->SetRotation(engine::Quaternion::LookRotation(
                FanDirection(config, AbilityOwner()->transform()->Forward(), i)));
        }
    }
}

TaskStatus StompHoldAbilityNode::OnUpdate() {
    const StompEnemyAbilityConfig* config = Config();
    if (config != nullptr && AbilityOwner() != nullptr) {
        rotationTimer_ += engine::Time::DeltaTime();
        // Share of the speed ramp covered, held at 1 after rotationDuration. With a start speed of
        // 30, an end speed of 90 and a duration of 2, half a second gives t = 0.25 and a speed of
        // 30 + 60 * 0.25 = 45. A zero or negative duration skips the division and goes straight to
        // the end speed.
        const float t = config->rotationDuration > 0.0F
                            ? std::clamp(rotationTimer_ / config->rotationDuration, 0.0F, 1.0F)
                            : 1.0F;
        if (const PlayerBehaviour* player = PlayerBehaviour::Instance(); player != nullptr) {
            const float speed = config->startRotationSpeed +
                                (config->endRotationSpeed - config->startRotationSpeed) * t;
            Helper::LookAtLerp(*AbilityOwner()->transform(), player->transform()->Position(),
                               speed * engine::Time::DeltaTime());
        }
    }
    return ContinousAbilityNode::OnUpdate();
}

void StompHoldAbilityNode::OnEnd() {
    ContinousAbilityNode::OnEnd();
    // Stopped before Abandon pools the lines, or ShowLines could put up another one after the
    // sweep.
    StopRoutine(routine_);
    // OnStart does not reset the timer, so without this the next hold would begin at the speed
    // this one reached.
    rotationTimer_ = 0.0F;
    if (Status() != TaskStatus::Success) {
        Abandon(*this, rigidbody_, indicatorsPool_);
    }
}

void FinishStompAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    AbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &FinishStompAbilityNode::Construct);
}

void FinishStompAbilityNode::Construct(IProjectilePool& projectilePool,
                                       IIndicatorsPool& indicatorsPool,
                                       engine::SoundEventLibrary& sounds) {
    projectilePool_ = &projectilePool;
    indicatorsPool_ = &indicatorsPool;
    sounds_ = &sounds;
}

void FinishStompAbilityNode::OnAwake() {
    AbilityNode::OnAwake();
    rigidbody_ = BodyOf(*this);
}

void FinishStompAbilityNode::OnStart() {
    AbilityNode::OnStart();
    stomped_ = false;
    const StompEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    if (IAnimationEventHandler* handler = AbilityOwner()->PlayAnimation(config->stompEndAnimation);
        handler != nullptr) {
        handler->OnEvent(STOMP_EVENT, [this] { Stomp(); }).OnComplete([this] { ThrowSuccess(); });
    }
    AbilitySounds::PlayAt(sounds_, config->stompEndSound, AbilityOwner()->transform()->Position());
}

void FinishStompAbilityNode::Stomp() {
    if (Config() == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    // From here on an abort needs no Abandon, since the lines below do its work: they pool the
    // telegraphs and free the body.
    stomped_ = true;
    // The exchange runs only when the amount is not positive, so a usable configuration leaves the
    // flag unset. The stomp then goes on: LaunchFan's loop simply makes no pass.
    if (Config()->projectilesAmount <= 0 && !std::exchange(warnedFan_, true)) {
        engine::log::Warning("[FinishStompAbilityNode] " + Config()->name +
                             " has no projectiles: the stomp throws nothing");
    }
    PoolLines(*this, indicatorsPool_);
    if (projectilePool_ != nullptr) {
        // No handle is kept, so OnEnd does not stop the fan and projectiles may still be leaving
        // after the clip. The configuration is copied for that reason.
        StartRoutine(LaunchFan(projectilePool_, AbilityOwner(),
                               std::make_shared<const StompEnemyAbilityConfig>(*Config())));
    }
    HoldBody(rigidbody_, false);
}

void FinishStompAbilityNode::OnEnd() {
    AbilityNode::OnEnd();
    if (!stomped_ && Status() != TaskStatus::Success) {
        Abandon(*this, rigidbody_, indicatorsPool_);
    }
}

}  // namespace game
