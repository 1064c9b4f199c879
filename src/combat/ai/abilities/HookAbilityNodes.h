#pragma once

#include "combat/ai/AbilityNode.h"
#include "combat/ai/abilities/AimedPrepareAbilityNode.h"
#include "config/records/EnemyAbilityConfigs.h"
#include "engine/core/Event.h"

namespace game {

class HookWeapon;
class IAINavigation;
class IDamageFacade;
class IDamageable;
class IInputService;
class IShakeHandlerService;
class PlayerBehaviour;

// Frozen in place, the enemy shows the line to its target for the prepare clip plus
// `preparationDuration` and turns after it at 2500°/s; success once that time has run. The
// path follower stays frozen for the throw and pull that follow. Without a target it fails.
class PrepareHookAbilityNode final : public AimedPrepareAbilityNode<HookEnemyAbilityConfig> {
public:
    static constexpr float kTurnDegreesPerSecond = 2500.0F;

    PrepareHookAbilityNode() : AimedPrepareAbilityNode("Hook", kTurnDegreesPerSecond) {}

    static void Describe(engine::Schema<PrepareHookAbilityNode>& s) {
        s.Base<AimedPrepareAbilityNode<HookEnemyAbilityConfig>>();
    }

protected:
    float PrepareTime(const HookEnemyAbilityConfig& config) const override;
    void StopWalking(IAINavigation& navigation) override;
};

// The throw clip; at "Throw" the hook flies at the target. Success only when the hook stops
// at its first hit, not when the clip ends; a hook that does not load or comes back without
// a hit fails the throw.
class HookAbilityNode final : public AbilityNode<HookEnemyAbilityConfig> {
public:
    static constexpr const char* THROW = "Throw";

    static void Describe(engine::Schema<HookAbilityNode>& s) {
        s.Base<AbilityNode<HookEnemyAbilityConfig>>();
    }

protected:
    void OnAwake() override;
    void OnStart() override;
    engine::behaviour::TaskStatus OnUpdate() override;

private:
    void Throw();

    bool thrown_ = false;
    IDamageable* target_ = nullptr;
    HookWeapon* hookWeapon_ = nullptr;
};

// The catch: with the player on the hook, the player loses input, combat and movement, is
// dragged to the hand at "Pull" and struck (critically) at "Attack" of the strike clip, and
// gets everything back right after the strike, or when the task ends or the enemy dies
// before it. Anything else on the hook fails the task; nothing on it yet keeps it running.
class PullTargetAbilityNode final : public AbilityNode<HookEnemyAbilityConfig> {
public:
    static constexpr const char* PULL_EVENT = "Pull";
    static constexpr const char* ATTACK_EVENT = "Attack";
    static constexpr float kPullDuration = 0.3F;
    static constexpr int kPlayerLayer = 8;

    static void Describe(engine::Schema<PullTargetAbilityNode>& s) {
        s.Base<AbilityNode<HookEnemyAbilityConfig>>();
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IShakeHandlerService& shakeHandlerService, IInputService& input,
                   IDamageFacade& damageFacade);

    bool HoldsPlayer() const { return locked_ != nullptr; }

protected:
    void OnAwake() override;
    void OnStart() override;
    engine::behaviour::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    void Catch();
    void Strike();
    void Lock(PlayerBehaviour& player);
    void Release();

    bool caught_ = false;
    PlayerBehaviour* locked_ = nullptr;
    HookWeapon* hookWeapon_ = nullptr;
    IShakeHandlerService* shakeHandlerService_ = nullptr;
    IInputService* input_ = nullptr;
    IDamageFacade* damageFacade_ = nullptr;
    engine::ScopedSubscription death_;
};

// The hook struck something else: the pull-from-wall clip, the hook reeled in at its "Pull",
// success when the clip completes; the path follower moves again at the end.
class FailPullAbilityNode final : public AbilityNode<HookEnemyAbilityConfig> {
public:
    static constexpr const char* PULL = "Pull";

    static void Describe(engine::Schema<FailPullAbilityNode>& s) {
        s.Base<AbilityNode<HookEnemyAbilityConfig>>();
    }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnEnd() override;

private:
    HookWeapon* hookWeapon_ = nullptr;
};

}  // namespace game
