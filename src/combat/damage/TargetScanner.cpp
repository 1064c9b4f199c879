/*
 * Picks a target for the actor and decides when to give it up. Each Process call does one of two
 * things: with a target it validates it, without one it scans for one, so a target dropped in one
 * call is replaced in a later call at the earliest. The target itself lives in the combat part,
 * while this class keeps only the range and the time spent out of range.
 */
#include "combat/damage/TargetScanner.h"

#include "combat/actors/ActorView.h"
#include "combat/actors/CombatHelper.h"
#include "combat/actors/ICombat.h"
#include "combat/ai/AbilityUtils.h"
#include "combat/ai/IAbilityOwner.h"
#include "config/IConfigsService.h"
#include "config/records/ActorConfigs.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/combat/IActorHealth.h"

namespace game {

void TargetScanner::Describe(engine::Schema<TargetScanner>& s) {
    s.Field("forceLockTarget", &TargetScanner::forceLockTarget);
    s.Field("teams", &TargetScanner::teams);
}

void TargetScanner::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &TargetScanner::Construct);
}

// The view may initialise its parts before or after this part's injection; the range is set
// once both the configuration and the balance are at hand.
void TargetScanner::Construct(IConfigsService& configsService) {
    configsService_ = &configsService;
    UpdateAggroRange();
}

void TargetScanner::OnInit(ActorView& actorView) {
    actorHealth_ = actorView.Get<IActorHealth>();
    abilityOwner_ = actorView.Get<IAbilityOwner>();
    combat_ = actorView.Get<ICombat>();
    config_ = actorView.GetConfig<AggressiveCharacterConfig>();
    UpdateAggroRange();
}

void TargetScanner::UpdateAggroRange() {
    // Works with either half missing: without the service the multiplier is 1, and without a
    // character configuration the range is 0. A multiplier of 1.5 and a configured range of 10
    // give 15.
    const float multiplier =
        configsService_ != nullptr
            ? configsService_->RemoteGameConfig().combatBalance.enemyRangeMultiplier
            : 1.0F;
    aggroRange_ = config_ != nullptr ? multiplier * config_->aggroRange : 0.0F;
}

void TargetScanner::Process(float& deltaTime) {
    if (actorHealth_ == nullptr || combat_ == nullptr || !actorHealth_->Alive()) {
        return;
    }
    if (combat_->Target() != nullptr) {
        Validate(deltaTime);
    } else {
        TryGetTargetInRange();
    }
}

void TargetScanner::Validate(float deltaTime) {
    IDamageable* target = combat_->Target();
    // Comes before the lock check, so even a locked target is released once it is dead.
    if (!target->Alive()) {
        combat_->SetTarget(nullptr);
        return;
    }
    if (forceLockTarget) {
        return;
    }
    const float distance =
        engine::Vector3::Distance(transform()->Position(), target->GetTransform()->Position());
    if (distance <= aggroRange_) {
        // Coming back into range clears the count, so separate escapes do not add up: with a
        // duration of 8, 5 seconds outside, one step inside and 5 more outside keep the target.
        timelapsed_ = 0.0F;
        return;
    }
    timelapsed_ += deltaTime;
    if (timelapsed_ >= aggroDuration_) {
        combat_->SetTarget(nullptr);
        timelapsed_ = 0.0F;
    }
}

// The first found, not the nearest; one it cannot see waits for the next frame's scan.
bool TargetScanner::TryGetTargetInRange() {
    if (!combat_->ActorEnabled()) {
        return false;
    }
    IDamageable* found = CombatHelper::GetFirstTargetInRangeByTeam(
        GetWorld(), actorHealth_, transform()->Position(), aggroRange_, teams);
    // Without an ability owner there is no way to test sight, so nothing is targeted.
    if (found == nullptr || abilityOwner_ == nullptr ||
        !AbilityUtils::CanSeeTarget(*abilityOwner_, *found)) {
        return false;
    }
    combat_->SetTarget(found);
    // Reports what the combat part holds after the call, not merely that a candidate was found.
    return combat_->Target() != nullptr;
}

}  // namespace game
