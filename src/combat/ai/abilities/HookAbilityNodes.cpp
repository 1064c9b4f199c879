/*
 * Drives an enemy's hook attack as separate tasks: prepare, throw, pull the caught player in, or
 * reel the hook back after striking something else. The tasks do not pass data to each other
 * directly; they look up the same hook weapon component on the enemy, and the pull reads the hit
 * that the throw left there. Animation events time the throw, the drag, the blow and the reeling
 * in. Preparing freezes the path follower, and the pull or the failed pull releases it at its end.
 * While the player is held, one pointer records it, and clearing that pointer goes with giving
 * control back.
 */
#include "combat/ai/abilities/HookAbilityNodes.h"

#include "combat/actors/IAINavigation.h"
#include "combat/actors/IActorStats.h"
#include "combat/ai/AbilityUtils.h"
#include "combat/ai/IAnimationEventHandler.h"
#include "combat/projectiles/HookWeapon.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/IShakeHandlerService.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerMovement.h"
#include "player/combat/PlayerCombat.h"
#include "ui/input/IInputService.h"

namespace game {

using engine::behaviour::TaskStatus;

namespace {

// A null result is left to the tasks to handle: the throw and the pull fail on it, the failed pull
// just skips reeling in.
HookWeapon* HookWeaponOf(const ActorView* view) {
    return view != nullptr ? view->gameObject()->GetComponent<HookWeapon>() : nullptr;
}

}  // namespace

// A 0.5 s preparation with a 1.2 s clip gives 1.7 s; a longer clip lengthens the warning by as
// much.
float PrepareHookAbilityNode::PrepareTime(const HookEnemyAbilityConfig& config) const {
    return config.preparationDuration + AbilityUtils::ClipLength(config.prepareAnimation);
}

// The freeze outlasts this task on purpose of the sequence: it is lifted when the strike clip
// completes in the pull, or when the failed pull ends.
void PrepareHookAbilityNode::StopWalking(IAINavigation& navigation) {
    navigation.SetEnabled(false);
    navigation.Freeze(true);
}

void HookAbilityNode::OnAwake() {
    AbilityNode::OnAwake();
    hookWeapon_ = HookWeaponOf(GetActorView());
}

void HookAbilityNode::OnStart() {
    AbilityNode::OnStart();
    const HookEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    if (hookWeapon_ == nullptr) {
        engine::log::Error("Hook ability " + config->name + ": the enemy has no hook weapon");
        ThrowFailure();
        return;
    }
    // Cleared for each run, otherwise the update could judge the new run by an earlier throw
    // before the hook has left the hand.
    thrown_ = false;
    target_ = AbilityUtils::CombatTarget(*AbilityOwner());
    if (IAnimationEventHandler* handler = AbilityOwner()->PlayAnimation(config->shootAnimation);
        handler != nullptr) {
        // No completion handler is set, because the clip's end says nothing about the hook; the
        // result comes from the weapon.
        handler->OnEvent(THROW, [this] { Throw(); });
    }
}

void HookAbilityNode::Throw() {
    const HookEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr || hookWeapon_ == nullptr) {
        return;
    }
    // The target may have gone since the start.
    target_ = AbilityUtils::CombatTarget(*AbilityOwner());
    if (target_ == nullptr) {
        ThrowFailure();
        return;
    }
    // From here on the update watches for a lost hook. Before the throw such a check would have
    // nothing to judge.
    thrown_ = true;
    hookWeapon_->Shoot(*config, *AbilityOwner(), *target_, [this] { ThrowSuccess(); });
}

TaskStatus HookAbilityNode::OnUpdate() {
    // The status check comes first so that a hook reported lost after its hit cannot turn a
    // success into a failure.
    if (thrown_ && StoredStatus() == TaskStatus::Running && hookWeapon_->ThrowLost()) {
        ThrowFailure();
    }
    return AbilityNode::OnUpdate();
}

void PullTargetAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    AbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PullTargetAbilityNode::Construct);
}

void PullTargetAbilityNode::Construct(IShakeHandlerService& shakeHandlerService,
                                      IInputService& input, IDamageFacade& damageFacade) {
    shakeHandlerService_ = &shakeHandlerService;
    input_ = &input;
    damageFacade_ = &damageFacade;
}

void PullTargetAbilityNode::OnAwake() {
    AbilityNode::OnAwake();
    hookWeapon_ = HookWeaponOf(GetActorView());
    if (AbilityOwner() != nullptr && AbilityOwner()->Health() != nullptr) {
        // Subscribed once for the node's life rather than per run. The enemy can die with the
        // player on the hook, and the player must get control back without waiting for the task to
        // end.
        death_ = engine::ScopedSubscription(AbilityOwner()->Health()->OnDeath(),
                                            [this](ActorView*, const DamageArgs&) { Release(); });
    }
}

void PullTargetAbilityNode::OnStart() {
    AbilityNode::OnStart();
    caught_ = false;
    if (Config() == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    if (hookWeapon_ == nullptr) {
        engine::log::Error("Hook ability " + Config()->name + ": the enemy has no hook weapon");
        ThrowFailure();
        return;
    }
    // The hit is usually there already when the throw succeeded; if it is not, the update tries
    // again each frame.
    Catch();
}

TaskStatus PullTargetAbilityNode::OnUpdate() {
    // A hook that had not hit anything at the start may have meanwhile.
    if (!caught_ && StoredStatus() == TaskStatus::Running && hookWeapon_ != nullptr) {
        Catch();
    }
    return AbilityNode::OnUpdate();
}

void PullTargetAbilityNode::Catch() {
    engine::GameObject* hit = hookWeapon_->HitInfo().gameObject;
    // Returns with the catch still open, which is what lets the update retry.
    if (hit == nullptr) {
        return;
    }
    // Set before the hit is judged, so whatever hangs on the hook is handled once per run, and the
    // clips are not restarted each frame.
    caught_ = true;
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    // The hit object is tested by layer, while the player itself comes from the single instance,
    // which may be gone.
    if (hit->Layer() != kPlayerLayer || player == nullptr) {
        ThrowFailure();
        return;
    }
    Lock(*player);
    IAnimationEventHandler* handler = AbilityOwner()->PlayAnimation(Config()->pullAnimation);
    if (handler == nullptr) {
        return;
    }
    // Two clips are chained: the pull event drags the target in over 0.3 s, the pull clip's
    // completion starts the strike clip, and success follows when that one completes.
    handler->OnEvent(PULL_EVENT, [this] { hookWeapon_->TargetPull(kPullDuration); })
        .OnComplete([this] {
            IAnimationEventHandler* strike =
                AbilityOwner()->PlayAnimation(Config()->pullHitAnimation);
            if (strike == nullptr) {
                return;
            }
            strike->OnEvent(ATTACK_EVENT, [this] { Strike(); }).OnComplete([this] {
                // Lifts the freeze set while preparing, before success lets the tree move on.
                if (IAINavigation* navigation = AbilityOwner()->Navigation()) {
                    navigation->Freeze(false);
                }
                ThrowSuccess();
            });
        });
}

void PullTargetAbilityNode::Strike() {
    const HookEnemyAbilityConfig* config = Config();
    PlayerBehaviour* player = locked_;
    // An empty lock means the player was already released, for instance by the enemy's death, and
    // the blow is dropped.
    if (config == nullptr || AbilityOwner() == nullptr || player == nullptr) {
        return;
    }
    const engine::Vector3 position = AbilityOwner()->transform()->Position();
    IActorStats* stats = AbilityOwner()->Stats();
    if (damageFacade_ != nullptr && stats != nullptr) {
        damageFacade_->ApplyDamage(DamageArgs(
            stats->GetDamage(config->damageMultiplier), AbilityOwner()->Owner(),
            player->gameObject()->GetComponent<IDamageable>(), config->knockbackForce, 0.0F,
            position, nullptr, DamageType::Bullet, true, DamageSoundType::HookPullAbility));
    }
    if (shakeHandlerService_ != nullptr) {
        shakeHandlerService_->Shake(config->hitShake.Get(), position, nullptr);
    }
    // Control returns with the blow itself, so the player does not have to sit out the rest of the
    // strike clip.
    Release();
}

void PullTargetAbilityNode::Lock(PlayerBehaviour& player) {
    // Recorded before anything is switched off, since release does nothing without it.
    locked_ = &player;
    if (input_ != nullptr) {
        input_->Toggle(false);
    }
    if (auto* combat = player.GetPlugin<PlayerCombat>()) {
        combat->ToggleCombat(false);
        combat->SetIsProcessCombat(false);
    }
    player.Movement().ToggleMovement(false);
}

// Reached from the blow, the enemy's death and the task's end, so it has to bear repeated calls.
// After a normal strike the call at the end finds the pointer empty and returns, leaving input
// alone.
void PullTargetAbilityNode::Release() {
    PlayerBehaviour* player = locked_;
    if (player == nullptr) {
        return;
    }
    // Cleared before the switches are turned back, so a call arriving in between finds nothing
    // left to release.
    locked_ = nullptr;
    // The player may have left the scene meanwhile.
    if (player == PlayerBehaviour::Instance()) {
        player->Movement().ToggleMovement(true);
        if (auto* combat = player->GetPlugin<PlayerCombat>()) {
            combat->ToggleCombat(true);
            combat->SetIsProcessCombat(true);
        }
    }
    // Outside the player check: input was switched off in a service apart from the player and must
    // come back even if that player is gone.
    if (input_ != nullptr) {
        input_->Toggle(true);
    }
}

void PullTargetAbilityNode::OnEnd() {
    AbilityNode::OnEnd();
    Release();
}

void FailPullAbilityNode::OnAwake() {
    AbilityNode::OnAwake();
    hookWeapon_ = HookWeaponOf(GetActorView());
}

void FailPullAbilityNode::OnStart() {
    AbilityNode::OnStart();
    const HookEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    if (IAnimationEventHandler* handler =
            AbilityOwner()->PlayAnimation(config->pullFromWallAnimation);
        handler != nullptr) {
        handler
            ->OnEvent(PULL,
                      [this] {
                          if (hookWeapon_ != nullptr) {
                              hookWeapon_->FailPull();
                          }
                      })
            .OnComplete([this] { ThrowSuccess(); });
    }
}

// Unfreezing here rather than at the clip's completion also covers a run that is cut short.
void FailPullAbilityNode::OnEnd() {
    AbilityNode::OnEnd();
    if (AbilityOwner() != nullptr) {
        if (IAINavigation* navigation = AbilityOwner()->Navigation()) {
            navigation->Freeze(false);
        }
    }
}

}  // namespace game
