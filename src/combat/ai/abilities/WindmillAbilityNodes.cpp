/*
 * Runs a boss's windmill: a condition that counts attacks, a wind-up, a spin with rotating line
 * telegraphs, an attack that explodes along those lines, and a teleport to a fixed spot. Two
 * values carry the state between them. currentAngle is drawn and turned by the spin and read by
 * the attack, so the blasts take the angle at which the telegraphs stopped. attackCount goes up as
 * each attack clip completes and is compared with attackAmount by the condition, which also resets
 * it.
 */
#include "combat/ai/abilities/WindmillAbilityNodes.h"

#include <utility>

#include "assets/AssetReference.h"
#include "combat/actors/IAINavigation.h"
#include "combat/actors/IActorSkin.h"
#include "combat/actors/IActorStats.h"
#include "combat/ai/IAnimationEventHandler.h"
#include "combat/ai/abilities/AbilitySounds.h"
#include "combat/effects/IEffectAreaFactory.h"
#include "combat/effects/LineExplosion.h"
#include "combat/projectiles/DamageLineIndicator.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "foundation/contracts/audiofx/IIndicatorsService.h"

namespace game {

using engine::behaviour::TaskStatus;

namespace {

constexpr float kLineWidth = 3.0F;
const engine::Vector3 kTeleportPoint{0.0F, 1.0F, 0.0F};
constexpr float kTeleportFacing = 189.0F;

// Negative angles and angles beyond 360 are fine, since a rotation repeats every full turn. That
// is why currentAngle needs no wrapping.
engine::Quaternion Turn(float degrees) {
    return engine::Quaternion::AngleAxis(degrees, engine::Vector3::up);
}

// Owns copies of what it reads, so it may outlive the task that started it.
engine::Routine ExplodeLines(IEffectAreaFactory* factory, IAbilityOwner* owner,
                             std::shared_ptr<const WindmillEnemyAbilityConfig> config,
                             float angle) {
    // Directions are evenly spread from the given angle: 4 zones and an angle of 30 give 30, 120,
    // 210 and 300 degrees. The caller must ensure a positive amount because of the division.
    const float step = 360.0F / static_cast<float>(config->damageZoneAmount);
    for (int i = 0; i < config->damageZoneAmount; ++i) {
        auto request = factory->CreateLineExplosion(AssetReference(config->damageAreaRef.Key()));
        co_yield request;
        LineExplosion* line = request.IsCompleted() ? request.Result() : nullptr;
        // One failed request costs one line; the others keep their places because the direction
        // depends on i, not on how many were made.
        if (line == nullptr) {
            continue;
        }
        IActorStats* stats = owner->Stats();
        // Position and damage are read after the wait, so the line starts where the boss stands
        // now, while the angle is the one fixed at the attack event.
        line->Activate(owner->Owner(), owner->transform()->Position(),
                       Turn(angle + step * static_cast<float>(i)) * engine::Vector3::forward,
                       config->radius, kLineWidth,
                       stats != nullptr ? stats->GetDamage(config->damageMultiplier) : 0);
    }
}

}  // namespace

// Asking changes the answer: once the count has reached attackAmount the call resets it and
// returns false, so the next call returns true and a new series begins. With attackAmount 3 the
// counts 0, 1 and 2 pass, and 3 gives false and goes back to 0.
bool CanLaunchWindmillAttack::CanExecute() {
    const auto* config = dynamic_cast<const WindmillEnemyAbilityConfig*>(GetEnemyAbilityConfig());
    if (config == nullptr || config->attackAmount <= 0) {
        if (!warned_) {
            warned_ = true;
            engine::log::Error(
                config == nullptr
                    ? "[CanLaunchWindmillAttack] No windmill configuration: no attack"
                    : "[CanLaunchWindmillAttack] " + config->name + " has no attacks to make");
        }
        attackCount.SetValue(0);
        return false;
    }
    if (attackCount.Value() < config->attackAmount) {
        return true;
    }
    attackCount.SetValue(0);
    return false;
}

void WindmillPrepareAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    AbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &WindmillPrepareAbilityNode::Construct);
}

void WindmillPrepareAbilityNode::Construct(engine::SoundEventLibrary& sounds) {
    sounds_ = &sounds;
}

void WindmillPrepareAbilityNode::OnStart() {
    AbilityNode::OnStart();
    const WindmillEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    if (IAnimationEventHandler* handler = AbilityOwner()->PlayAnimation(config->prepareAnimation);
        handler != nullptr) {
        handler->OnComplete([this] { ThrowSuccess(); });
    }
    AbilitySounds::PlayAt(sounds_, config->prepareSfx, AbilityOwner()->transform()->Position());
}

void WindmillLoopAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    ContinousAbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &WindmillLoopAbilityNode::Construct);
}

void WindmillLoopAbilityNode::Construct(IIndicatorsService& indicatorsService,
                                        engine::SoundEventLibrary& sounds) {
    indicatorsService_ = &indicatorsService;
    sounds_ = &sounds;
}

void WindmillLoopAbilityNode::OnStart() {
    ContinousAbilityNode::OnStart();
    indicators_.clear();
    const WindmillEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    currentAngle.SetValue(engine::Random::Range(0.0F, 360.0F));
    // Drawn once per spin; OnUpdate only asks whether it is zero, which adds to the angle, or not,
    // which subtracts.
    direction_ = engine::Random::Range(0, 2);
    AbilityOwner()->PlayAnimation(config->loopAnimation);
    routine_ = StartRoutine(ShowLines());
    StartContinous(config->holdDuration);
    AbilitySounds::PlayAt(sounds_, config->loopSfx, AbilityOwner()->transform()->Position());
}

engine::Routine WindmillLoopAbilityNode::ShowLines() {
    const WindmillEnemyAbilityConfig& config = *Config();
    if (indicatorsService_ == nullptr) {
        co_return;
    }
    for (int i = 0; i < config.damageZoneAmount; ++i) {
        auto request = indicatorsService_->DisplayLineIndicator(
            AssetReference(config.indicatorRef.Key()), *AbilityOwner()->transform(),
            config.holdDuration);
        co_yield request;
        if (DamageLineIndicator* line = request.IsCompleted() ? request.Result() : nullptr) {
            indicators_.push_back(line);
        }
    }
}

TaskStatus WindmillLoopAbilityNode::OnUpdate() {
    const WindmillEnemyAbilityConfig* config = Config();
    if (config != nullptr && AbilityOwner() != nullptr) {
        const float turn = engine::Time::DeltaTime() * config->rotationSpeed;
        // With a rotationSpeed of 90 and a frame of 0.02 s the step is 1.8 degrees, taking 100 to
        // 101.8 or 98.2. The angle advances even before the first line arrives.
        currentAngle.SetValue(currentAngle.Value() + (direction_ != 0 ? -turn : turn));
        // Spacing follows the lines that have arrived, so the fan rearranges as it grows: 2 lines
        // stand 180 degrees apart, 3 stand 120 and 4 stand 90. When all damageZoneAmount lines are
        // there it equals the step in ExplodeLines, so line k and blast k share an angle. The
        // empty case avoids dividing by zero.
        const float spacing =
            indicators_.empty() ? 0.0F : 360.0F / static_cast<float>(indicators_.size());
        for (std::size_t k = 0; k < indicators_.size(); ++k) {
            indicators_[k]->transform()->SetRotation(
                Turn(spacing * static_cast<float>(k) + currentAngle.Value()));
        }
    }
    return ContinousAbilityNode::OnUpdate();
}

void WindmillLoopAbilityNode::OnEnd() {
    ContinousAbilityNode::OnEnd();
    // Stopped before the list is cleared, so no late line is added to it. currentAngle is left as
    // it is for the attack.
    StopRoutine(routine_);
    indicators_.clear();
}

void WindmillAttackAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    AbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &WindmillAttackAbilityNode::Construct);
}

void WindmillAttackAbilityNode::Construct(IEffectAreaFactory& effectAreaFactory,
                                          engine::SoundEventLibrary& sounds) {
    effectAreaFactory_ = &effectAreaFactory;
    sounds_ = &sounds;
}

void WindmillAttackAbilityNode::OnStart() {
    AbilityNode::OnStart();
    const WindmillEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    if (config->damageZoneAmount <= 0 && !std::exchange(warnedLines_, true)) {
        engine::log::Warning("[WindmillAttackAbilityNode] " + config->name +
                             " has no lines: its attacks explode nowhere");
    }
    // The count covers finished attacks only, and this one is added at its completion. With
    // attackAmount 3, a count of 2 marks the third and final attack.
    const bool final = config->attackAmount == attackCount.Value() + 1;
    AbilitySounds::PlayAt(sounds_, final ? config->finalAttackSfx : config->attackSfx,
                          AbilityOwner()->transform()->Position());
    IAnimationEventHandler* handler = AbilityOwner()->PlayAnimation(
        final ? config->finalAttackAnimation : config->attackAnimation);
    if (handler == nullptr) {
        return;
    }
    handler
        ->OnEvent(ATTACK_EVENT,
                  [this] {
                      if (effectAreaFactory_ != nullptr && Config()->damageZoneAmount > 0) {
                          // ExplodeLines gets the angle by value and its own configuration copy,
                          // so a new spin that redraws currentAngle cannot bend a series of blasts
                          // still under way.
                          StartRoutine(ExplodeLines(
                              effectAreaFactory_, AbilityOwner(),
                              std::make_shared<const WindmillEnemyAbilityConfig>(*Config()),
                              currentAngle.Value()));
                      }
                  })
        .OnComplete([this] {
            // Counted before success is reported, so a condition checked next sees the new value.
            // An aborted attack is not counted.
            attackCount.SetValue(attackCount.Value() + 1);
            ThrowSuccess();
        });
}

void WindmillTeleportAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    AbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &WindmillTeleportAbilityNode::Construct);
}

void WindmillTeleportAbilityNode::Construct(engine::SoundEventLibrary& sounds) {
    sounds_ = &sounds;
}

void WindmillTeleportAbilityNode::OnAwake() {
    AbilityNode::OnAwake();
    if (ActorView* view = GetActorView(); view != nullptr) {
        actorSkin_ = view->Get<IActorSkin>();
        navigation_ = view->Get<IAINavigation>();
    }
}

void WindmillTeleportAbilityNode::OnStart() {
    AbilityNode::OnStart();
    const WindmillEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    if (navigation_ != nullptr) {
        navigation_->SetEnabled(false);
    }
    if (actorSkin_ != nullptr) {
        actorSkin_->ToggleSilluette(false);
    }
    AbilitySounds::PlayAt(sounds_, config->teleportOutSfx, AbilityOwner()->transform()->Position());
    if (IAnimationEventHandler* handler =
            AbilityOwner()->PlayAnimation(config->teleportOutAnimation);
        handler != nullptr) {
        handler->OnComplete([this] { Reappear(); });
    }
}

void WindmillTeleportAbilityNode::Reappear() {
    const WindmillEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    // Moved between the two clips, when the out clip is done and the in clip has not started.
    AbilityOwner()->transform()->SetPositionAndRotation(kTeleportPoint, Turn(kTeleportFacing));
    AbilitySounds::PlayAt(sounds_, config->teleportInSfx, kTeleportPoint);
    if (IAnimationEventHandler* handler =
            AbilityOwner()->PlayAnimation(config->teleportInAnimation);
        handler != nullptr) {
        handler->OnComplete([this] {
            // The silhouette stays off through both clips and returns before success is reported.
            if (actorSkin_ != nullptr) {
                actorSkin_->ToggleSilluette(true);
            }
            ThrowSuccess();
        });
    }
}

}  // namespace game
