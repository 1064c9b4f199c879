/*
 * Runs the wind-up before a charge: the enemy stops, a line indicator to its combat target is
 * requested, and the sound, clips and timer start once that request has settled. OnStart keeps the
 * target and the indicator task, OnUpdate polls that task and calls BeginPreparation once, then
 * leaves the status to the timed base class. OnEnd gives up the target, the indicator task and the
 * hold on movement.
 */
#include "combat/ai/abilities/PrepareChargeAbilityNode.h"

#include "combat/actors/ICombat.h"
#include "combat/ai/IAnimationEventHandler.h"
#include "combat/ai/abilities/AbilitySounds.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "foundation/contracts/audiofx/IIndicatorsService.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/utils/HelperTransforms.h"

namespace game {

using engine::behaviour::TaskStatus;

namespace {
constexpr float kTurnDegreesPerSecond = 250.0F;
}  // namespace

void PrepareChargeAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    ContinousAbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PrepareChargeAbilityNode::Construct);
}

// Only the addresses are kept, so both services must outlive this node.
void PrepareChargeAbilityNode::Construct(IIndicatorsService& indicatorsService,
                                         engine::SoundEventLibrary& sounds) {
    indicatorsService_ = &indicatorsService;
    sounds_ = &sounds;
}

void PrepareChargeAbilityNode::OnAwake() {
    ContinousAbilityNode::OnAwake();
    // Without a view combat_ stays null, which OnStart treats the same as having no target.
    if (ActorView* view = GetActorView(); view != nullptr) {
        movement_.Fetch(*view);
        combat_ = view->Get<ICombat>();
    }
}

void PrepareChargeAbilityNode::OnStart() {
    ContinousAbilityNode::OnStart();
    // Left true from an earlier run, the flag would make OnUpdate skip both the wait for the
    // indicator and BeginPreparation.
    preparing_ = false;
    const ChargeEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    target_ = combat_ != nullptr ? combat_->Target() : nullptr;
    if (target_ == nullptr || target_->GetTransform() == nullptr) {
        engine::log::Error("Charge ability " + config->name + " started without a target");
        target_ = nullptr;
        // OnUpdate reads this back through StoredStatus. Returning here also means that movement
        // is not held for a charge that cannot happen.
        ThrowFailure();
        return;
    }
    movement_.Hold();
    if (indicatorsService_ != nullptr) {
        indicator_ = indicatorsService_->DisplayTargetLineIndicator(
            *AbilityOwner()->transform(), *target_->GetTransform(), config->prepartionDuration);
    } else {
        indicator_ = {};
    }
}

void PrepareChargeAbilityNode::BeginPreparation() {
    preparing_ = true;
    const ChargeEnemyAbilityConfig& config = *Config();
    AbilitySounds::PlayAt(sounds_, config.prepareSound, AbilityOwner()->transform()->Position());
    if (IAnimationEventHandler* handler = AbilityOwner()->PlayAnimation(config.prepareAnimation);
        handler != nullptr) {
        // The clip completes at some later time, so the config and owner are looked up and tested
        // again then instead of being captured now.
        handler->OnComplete([this] {
            if (Config() != nullptr && AbilityOwner() != nullptr) {
                AbilityOwner()->PlayAnimation(Config()->prepareLoopAnimation);
            }
        });
    }
    // Started here and not in OnStart, so the time spent waiting for the indicator does not
    // shorten the preparation.
    StartContinous(config.prepartionDuration);
}

TaskStatus PrepareChargeAbilityNode::OnUpdate() {
    if (StoredStatus() == TaskStatus::Failure || Config() == nullptr || AbilityOwner() == nullptr) {
        return TaskStatus::Failure;
    }
    if (!preparing_) {
        // Only the pending state is tested and the result is not read: however the task settles,
        // preparation begins in this same update.
        if (indicator_.IsPending()) {
            return TaskStatus::Running;
        }
        BeginPreparation();
    }
    // The combat part drops a target whose object is gone; the kept one is then not touched.
    if (target_ != nullptr && combat_ != nullptr && combat_->Target() == target_ &&
        target_->GetTransform() != nullptr) {
        // The step scales with the frame time: an update of 0.02 s passes 250 * 0.02 = 5.
        Helper::LookAtLerp(*AbilityOwner()->transform(), target_->GetTransform()->Position(),
                           kTurnDegreesPerSecond * engine::Time::DeltaTime());
    }
    return ContinousAbilityNode::OnUpdate();
}

void PrepareChargeAbilityNode::OnEnd() {
    ContinousAbilityNode::OnEnd();
    target_ = nullptr;
    indicator_ = {};
    movement_.Release();
}

}  // namespace game
