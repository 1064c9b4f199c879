/*
 * Runs the aiming phase of an ability, shared by the hook and ricochet configurations. OnStart
 * fixes the target and launches the Prepare routine, which yields to the line indicator, plays the
 * prepare clip and calls StartContinous. Meanwhile OnUpdate turns the enemy and leaves the status
 * to the base class. OnEnd stops the routine and forgets the target, so neither carries over into
 * the next run.
 */
#include "combat/ai/abilities/AimedPrepareAbilityNode.h"

#include <string>

#include "combat/actors/IAINavigation.h"
#include "combat/ai/AbilityUtils.h"
#include "combat/ai/IAnimationEventHandler.h"
#include "combat/ai/abilities/AbilityMovement.h"
#include "config/records/EnemyAbilityConfigs.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "foundation/contracts/audiofx/IIndicatorsService.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/utils/HelperTransforms.h"

namespace game {

using engine::behaviour::TaskStatus;

template <typename TConfig>
void AimedPrepareAbilityNode<TConfig>::InjectFrom(engine::IInstantiator& instantiator) {
    ContinousAbilityNode<TConfig>::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &AimedPrepareAbilityNode::Construct);
}

template <typename TConfig>
void AimedPrepareAbilityNode<TConfig>::Construct(IIndicatorsService& indicatorsService) {
    indicatorsService_ = &indicatorsService;
}

template <typename TConfig>
void AimedPrepareAbilityNode<TConfig>::OnStart() {
    ContinousAbilityNode<TConfig>::OnStart();
    const TConfig* config = this->Config();
    IAbilityOwner* owner = this->AbilityOwner();
    if (config == nullptr || owner == nullptr) {
        return;
    }
    // Kept for the whole run; Prepare uses target_ without a test, so it must be set before the
    // routine starts.
    target_ = AbilityUtils::CombatTarget(*owner);
    if (target_ == nullptr) {
        engine::log::Error(std::string(abilityKind_) + " ability " + config->name +
                           " started without a target");
        this->ThrowFailure();
        return;
    }
    // Goes through a virtual method so that a derived node can choose how the enemy halts. Without
    // navigation the aim goes on all the same.
    if (IAINavigation* navigation = owner->Navigation(); navigation != nullptr) {
        StopWalking(*navigation);
    }
    routine_ = this->StartRoutine(Prepare(PrepareTime(*config)));
}

template <typename TConfig>
void AimedPrepareAbilityNode<TConfig>::StopWalking(IAINavigation& navigation) {
    navigation.SetEnabled(false);
}

template <typename TConfig>
engine::Routine AimedPrepareAbilityNode<TConfig>::Prepare(float totalTime) {
    if (indicatorsService_ != nullptr) {
        co_yield indicatorsService_->DisplayTargetLineIndicator(
            *this->AbilityOwner()->transform(), *target_->GetTransform(), totalTime);
    }
    const TConfig& config = *this->Config();
    if (IAnimationEventHandler* handler =
            this->AbilityOwner()->PlayAnimation(config.prepareAnimation);
        handler != nullptr) {
        // The loop clip follows when the prepare clip completes; without a handler it is not
        // started.
        handler->OnComplete(
            [this] { this->AbilityOwner()->PlayAnimation(this->Config()->prepareLoopAnimation); });
    }
    // Stands outside the handler test, so the run proceeds even when the clip gives no handler.
    this->StartContinous(totalTime);
}

template <typename TConfig>
TaskStatus AimedPrepareAbilityNode<TConfig>::OnUpdate() {
    IAbilityOwner* owner = this->AbilityOwner();
    // Once the combat target changes or is cleared the enemy stops turning, though the run goes
    // on. Comparing the pointers first means target_ is dereferenced only while it is still the
    // combat target.
    if (target_ != nullptr && owner != nullptr && AbilityUtils::CombatTarget(*owner) == target_) {
        // Scaling by the frame time makes the turn independent of the frame rate: 180 degrees per
        // second over a 0.02 s frame gives 3.6.
        Helper::LookAtLerp(*owner->transform(), target_->GetTransform()->Position(),
                           engine::Time::DeltaTime() * turnDegreesPerSecond_);
    }
    return ContinousAbilityNode<TConfig>::OnUpdate();
}

template <typename TConfig>
void AimedPrepareAbilityNode<TConfig>::OnEnd() {
    ContinousAbilityNode<TConfig>::OnEnd();
    // A run can end while Prepare is still waiting; left alone, it would resume after target_ has
    // been cleared.
    this->StopRoutine(routine_);
    target_ = nullptr;
    if (ActorView* view = this->GetActorView(); view != nullptr) {
        AbilityMovement::ReleaseFrom(*view);
    }
}

// The method bodies live in this source file, so each configuration type used has to be
// instantiated here, or the linker finds no definitions for it.
template class AimedPrepareAbilityNode<HookEnemyAbilityConfig>;
template class AimedPrepareAbilityNode<RicochetEnemyAbilityConfig>;

}  // namespace game
