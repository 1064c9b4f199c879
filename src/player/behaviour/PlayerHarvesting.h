#pragma once

#include <array>
#include <string>

#include "config/MediumImpactHaptic.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/RoutineRunner.h"
#include "foundation/contracts/player/IHarvestToolHolder.h"
#include "foundation/contracts/player/IPlayerHarvestTool.h"
#include "player/behaviour/BreakableNotice.h"
#include "player/behaviour/HarvestTargets.h"
#include "player/behaviour/IPlayerPlugin.h"

namespace engine {
class Collider;
class IHaptics;
}  // namespace engine

namespace game {

class IAssets;
class IBoostsService;
class IConfigsService;
class IHarvestToolUpgrade;
class IHarvestToolView;
class IInputService;
class ObjectivePanelClicks;
class IPlayerCombatPlugin;
class IPlayerCombatState;
class IPlayerCoreFacade;
class IPlayerGameplayFacade;
class ISaveDataService;
class ISceneService;
class ISounds;
class MapTypeProvider;
class PlayerAnimation;
class PlayerBehaviour;
class PlayerEffects;
class PlayerEquipment;
class PlayerLookPoint;
class PlayerMovement;
struct WeaponUpgradeConfig;

// Breaks resources with the harvest tool: searches ten times a second for breakable objects
// around the player, turns to the weakest and nearest, swings while the player stands still and
// hands the tool's damage to the targets in front when the swing reaches its hit event. A
// target the tool is too weak for is struck once per target change, so its notice shows once.
// It is also the player's harvest tool as blasts that break resources read it.
class PlayerHarvesting final : public engine::Component,
                               public IPlayerPlugin,
                               public IPlayerHarvestTool,
                               public IHarvestToolHolder,
                               public engine::IInjectable {
public:
    static constexpr float FindTargetInterval = 0.1F;
    static constexpr std::size_t kColliderBuffer = 100;
    static constexpr const char* kX3PowerUpSound = "X3PowerUp";
    static constexpr const char* kNoHapticsTable =
        "[PlayerHarvesting] No haptics table in the database: hits are not felt";

    engine::Ref<IHarvestToolView> weaponView;  // set in the template
    engine::Ref<PlayerLookPoint> lookPoint;    // set in the template
    float attackRange = 1.3F;
    float attackAngle = 170.0F;             // full opening, degrees
    float rotationToTargetSpeed = 2000.0F;  // degrees per second
    engine::LayerMask attackCheckMask = 0;  // what blocks the reach
    engine::ClipTransition hitClip;
    engine::ClipTransition cantHitClip;

    static void Describe(engine::Schema<PlayerHarvesting>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISaveDataService& saveDataService, IBoostsService& boostsService,
                   IHarvestToolUpgrade& harvestToolUpgrade, ISceneService& sceneService,
                   MapTypeProvider& mapTypeProvider, IConfigsService& configsService,
                   IPlayerGameplayFacade& playerGameplayFacade, IPlayerCoreFacade& playerCore,
                   IInputService& input, engine::IHaptics& haptics, IAssets& assets,
                   ISounds& sounds);
    void ConstructTutorialGate(ObjectivePanelClicks& panelClicks);
    void Init(PlayerBehaviour& player) override;

    int CurrentWeaponLevel() const;
    // The tool's damage at its level, without any multiplier; 0 without a tool configuration.
    float OriginalDamage() const override;
    IHarvestToolView* ToolView() const { return weaponView.Get(); }
    Destructable* CurrentTarget() const { return currentTarget_.Get(); }
    void SetCurrentTarget(Destructable* target);
    bool IsHarvesting() const override { return isHarvesting_; }
    void SetIsHarvesting(bool value);
    bool CanAttackTarget(const Destructable& target) const override;
    void SetHarvestingEnabled(bool value) { canAttack_ = value; }
    bool HarvestingEnabled() const { return canAttack_; }
    void SetSpeed(float speedOverride) { speedOverride_ = speedOverride; }
    float SpeedOverride() const { return speedOverride_; }
    const std::string& CurrentWeaponID() const { return currentWeaponId_; }
    void Equip(const std::string& weaponId);
    float GetFinalSpeed() const;
    float SpeedIncrease() const { return (GetFinalSpeed() - harvestSpeed_) / harvestSpeed_; }
    float GetDamage() const;
    const DestructableList& TargetsInRange() const { return targetsInRange_; }
    const DestructableList& TargetsAround() const { return targetsAround_; }

    engine::Event<> OnHarvestStart;
    engine::Event<> OnHarvestEnd;
    engine::Event<> OnEquipWeapon;

    engine::Event<>& EquipWeaponEvent() override { return OnEquipWeapon; }
    engine::Event<>& HarvestStartEvent() override { return OnHarvestStart; }
    engine::Event<>& HarvestEndEvent() override { return OnHarvestEnd; }
    engine::Event<>& CombatStartEvent() override;

protected:
    void Update() override;
    void OnDestroy() override { Unsubscribe(); }

private:
    const WeaponUpgradeConfig* UpgradeConfig() const;
    HarvestTargets GetTargetsInRange();
    bool IsDestructibleReachable(const Destructable& target) const;
    void ProcessTargeting();
    Destructable* ChooseFrom(const DestructableList& targets) const;
    void ProcessLookAtTarget();
    void ProcessAnimationStates();
    void Swing(Destructable& target);
    void DoHit();
    void AllowAttackAfterClick();
    // Ends the run and forgets the last search: the player now stands elsewhere, and the swing
    // cut short by the death never reached its end.
    void OnPlayerRespawned();
    void RefreshDamageBoostEffect();
    void ProcessFirstEncounterShine();
    void Unsubscribe();
    bool StickHasInput() const;
    bool InFullCombat() const;

    ISaveDataService* saveDataService_ = nullptr;
    IBoostsService* boostsService_ = nullptr;
    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
    ISceneService* sceneService_ = nullptr;
    MapTypeProvider* mapTypeProvider_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    IPlayerGameplayFacade* playerGameplayFacade_ = nullptr;
    IPlayerCoreFacade* playerCore_ = nullptr;
    IInputService* input_ = nullptr;
    MediumImpactHaptic hitHaptic_{kNoHapticsTable};
    IAssets* assets_ = nullptr;
    ISounds* sounds_ = nullptr;

    engine::Ref<PlayerBehaviour> ownerPlayer_;
    PlayerAnimation* animation_ = nullptr;
    IPlayerCombatPlugin* combatPlugin_ = nullptr;
    IPlayerCombatState* combatState_ = nullptr;
    PlayerEquipment* playerEquipment_ = nullptr;
    PlayerEffects* effects_ = nullptr;
    PlayerMovement* movement_ = nullptr;

    engine::Ref<Destructable> currentTarget_;
    DestructableList targetsInRange_;
    DestructableList targetsAround_;
    DestructableList attackedTargets_;
    BreakableNotice notice_;
    std::array<engine::Collider*, kColliderBuffer> collidersCache_{};
    std::string currentWeaponId_;
    std::string x3PowerUp_;  // the boost's sound, once loaded
    float speedOverride_ = 0.0F;
    float harvestSpeed_ = 1.0F;
    float findTargetTimer_ = 0.0F;
    bool canAttack_ = false;
    ObjectivePanelClicks* panelClicks_ = nullptr;
    engine::RoutineHandle attackGate_;
    bool isHarvesting_ = false;
    bool blockHarvesting_ = false;
    mutable bool pastTopLevelLogged_ = false;
    engine::Event<> noCombatStart_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
