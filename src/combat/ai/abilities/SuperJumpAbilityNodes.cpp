/*
 * Carries a boss through a jump in three behaviour tasks: the take-off clip, a hidden flight after
 * the player, and a landing that sets off a blast. The boss's damageable flag links them: a
 * completed take-off switches it off, and it comes back at the landing event or when the flight or
 * landing is aborted. Flight and landing each run a coroutine that waits for a ring from the
 * indicator service, and OnEnd stops it through the stored handle.
 */
#include "combat/ai/abilities/SuperJumpAbilityNodes.h"

#include <algorithm>

#include "assets/AssetReference.h"
#include "combat/actors/IActorSkin.h"
#include "combat/actors/IActorStats.h"
#include "combat/ai/IAnimationEventHandler.h"
#include "combat/ai/abilities/AbilitySounds.h"
#include "combat/ai/abilities/BossAbilityGeometry.h"
#include "combat/effects/IEffectAreaFactory.h"
#include "combat/projectiles/DamageZoneIndicator.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "foundation/contracts/audiofx/IIndicatorsService.h"
#include "player/behaviour/PlayerBehaviour.h"

namespace game {

using engine::behaviour::TaskStatus;

void StartSuperJumpAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    AbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &StartSuperJumpAbilityNode::Construct);
}

void StartSuperJumpAbilityNode::Construct(engine::SoundEventLibrary& sounds) {
    sounds_ = &sounds;
}

void StartSuperJumpAbilityNode::OnStart() {
    AbilityNode::OnStart();
    const SuperJumpEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    if (IAnimationEventHandler* handler = AbilityOwner()->PlayAnimation(config->jumpStartAnimation);
        handler != nullptr) {
        handler->OnComplete([this] { ThrowSuccess(); });
    }
    AbilitySounds::PlayAt(sounds_, config->JumpStartSound, AbilityOwner()->transform()->Position());
}

void StartSuperJumpAbilityNode::OnEnd() {
    AbilityNode::OnEnd();
    // Only a completed take-off switches damage off, so an aborted one has nothing to restore. The
    // flag then has to stay off across the flight until the landing.
    if (Status() == TaskStatus::Success && AbilityOwner() != nullptr) {
        AbilityOwner()->SetDamageable(false);
    }
}

void SuperJumpAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    ContinousAbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SuperJumpAbilityNode::Construct);
}

void SuperJumpAbilityNode::Construct(IIndicatorsService& indicators) {
    indicatorsService_ = &indicators;
}

void SuperJumpAbilityNode::OnStart() {
    ContinousAbilityNode::OnStart();
    // OnUpdate runs while the new ring is still on its way and must not move the one from an
    // earlier flight.
    indicator_ = nullptr;
    if (Config() == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    ShowModel(false);
    routine_ = StartRoutine(Rise());
}

engine::Routine SuperJumpAbilityNode::Rise() {
    const SuperJumpEnemyAbilityConfig& config = *Config();
    if (indicatorsService_ != nullptr) {
        auto request = indicatorsService_->DisplayRadiusIndicator(
            AssetReference(config.jumpIndicatorPrefab.Key()),
            AbilityOwner()->transform()->Position(), config.radius, 0.0F, config.jumpDuration,
            AbilityOwner()->Owner());
        co_yield request;
        indicator_ = request.IsCompleted() ? request.Result() : nullptr;
    }
    if (indicator_ != nullptr) {
        // A zero duration sets both radii to 0 at once, then the last call grows the outer one to
        // the full radius. The growing call has to come last, or the reset would override it.
        BossAbilityGeometry::SetInnerRadius(*indicator_, 0.0F, 0.0F);
        BossAbilityGeometry::SetOuterRadius(*indicator_, 0.0F, 0.0F);
        BossAbilityGeometry::SetOuterRadius(*indicator_, config.radius,
                                            config.outerIndicatorGrowDurationOnJump);
    }
    // Started after the ring request, so the time spent waiting comes on top of jumpDuration,
    // though the boss is already hidden and following. With no service or a failed request the
    // flight still starts its timer, just without a ring.
    StartContinous(config.jumpDuration);
}

TaskStatus SuperJumpAbilityNode::OnUpdate() {
    const SuperJumpEnemyAbilityConfig* config = Config();
    if (config != nullptr && AbilityOwner() != nullptr) {
        engine::Transform& boss = *AbilityOwner()->transform();
        if (const PlayerBehaviour* player = PlayerBehaviour::Instance(); player != nullptr) {
            // Each frame covers a share of the remaining gap, so the boss slows as it nears the
            // player: with followSpeed 3 and a frame of 0.02 s the share is 0.06, and a gap of 10
            // shrinks to 9.4, then to 8.836. The clamp keeps a long frame from overshooting.
            // Height is blended as well.
            boss.SetPosition(engine::Vector3::Lerp(
                boss.Position(), player->transform()->Position(),
                std::clamp(config->followSpeed * engine::Time::DeltaTime(), 0.0F, 1.0F)));
        }
        // Follows after the boss has moved, so both share this frame's position; null until Rise
        // has stored the ring.
        if (indicator_ != nullptr) {
            indicator_->transform()->SetPosition(boss.Position());
        }
    }
    return ContinousAbilityNode::OnUpdate();
}

void SuperJumpAbilityNode::OnEnd() {
    ContinousAbilityNode::OnEnd();
    // Stopped first, so that Rise cannot store a ring after the pointer is cleared.
    StopRoutine(routine_);
    indicator_ = nullptr;
    ShowModel(true);
    if (Status() != TaskStatus::Success && AbilityOwner() != nullptr) {
        AbilityOwner()->SetDamageable(true);
    }
}

void SuperJumpAbilityNode::ShowModel(bool value) const {
    ActorView* view = GetActorView();
    IActorSkin* skin = view != nullptr ? view->Get<IActorSkin>() : nullptr;
    if (engine::Transform* model = skin != nullptr ? skin->Model() : nullptr; model != nullptr) {
        model->gameObject()->SetActive(value);
    }
}

void FinishSuperJumpAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    AbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &FinishSuperJumpAbilityNode::Construct);
}

void FinishSuperJumpAbilityNode::Construct(IIndicatorsService& indicatorsService,
                                           IEffectAreaFactory& effectAreaFactory,
                                           engine::SoundEventLibrary& sounds) {
    indicatorsService_ = &indicatorsService;
    effectAreaFactory_ = &effectAreaFactory;
    sounds_ = &sounds;
}

void FinishSuperJumpAbilityNode::OnStart() {
    AbilityNode::OnStart();
    landed_ = false;
    if (Config() == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    routine_ = StartRoutine(Land());
}

engine::Routine FinishSuperJumpAbilityNode::Land() {
    const SuperJumpEnemyAbilityConfig& config = *Config();
    if (indicatorsService_ != nullptr) {
        auto request = indicatorsService_->DisplayRadiusIndicator(
            AssetReference(config.jumpIndicatorPrefab.Key()),
            AbilityOwner()->transform()->Position(), config.radius, 0.0F,
            config.innerIndicatorGrowDurationOnLand, AbilityOwner()->Owner());
        co_yield request;
        if (DamageZoneIndicator* ring = request.IsCompleted() ? request.Result() : nullptr) {
            BossAbilityGeometry::SetInnerRadius(*ring, 0.0F, 0.0F);
            BossAbilityGeometry::SetInnerRadius(*ring, config.radius,
                                                config.innerIndicatorGrowDurationOnLand);
        }
    }
    // Counted from the end of the ring request, while the ring is filling. The clip and its
    // callbacks come after it, so an abort during the wait leaves no landing event pending.
    co_yield engine::Delay(config.landingDelay);
    if (IAnimationEventHandler* handler = AbilityOwner()->PlayAnimation(config.jumpEndAnimation);
        handler != nullptr) {
        handler->OnEvent(LAND_EVENT, [this] { Hit(); }).OnComplete([this] { ThrowSuccess(); });
    }
}

void FinishSuperJumpAbilityNode::Hit() {
    const SuperJumpEnemyAbilityConfig* config = Config();
    // Returning here leaves landed_ false, so OnEnd still restores damage for an aborted task that
    // has an owner.
    if (config == nullptr || AbilityOwner() == nullptr || AbilityOwner()->ActorView() == nullptr) {
        return;
    }
    engine::Transform& boss = *AbilityOwner()->transform();
    IActorStats* stats = AbilityOwner()->Stats();
    if (effectAreaFactory_ != nullptr && stats != nullptr) {
        // Forget drops the pending result: Hit is a plain callback and does not wait for the
        // explosion to appear.
        effectAreaFactory_
            ->CreateExplosion(AssetReference(config->landExplosionPrefab.Key()), config->Radius(),
                              config->LifeTime(), config->KnockbackForce(), AbilityOwner()->Owner(),
                              boss.Position() + boss.Forward(),
                              stats->GetDamage(config->damageMultiplier))
            .Forget();
    }
    landed_ = true;
    AbilityOwner()->SetDamageable(true);
    AbilitySounds::PlayAt(sounds_, config->JumpEndSound, boss.Position());
}

void FinishSuperJumpAbilityNode::OnEnd() {
    AbilityNode::OnEnd();
    StopRoutine(routine_);
    if (!landed_ && Status() != TaskStatus::Success && AbilityOwner() != nullptr) {
        AbilityOwner()->SetDamageable(true);
    }
}

}  // namespace game
