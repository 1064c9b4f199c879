/*
 * Holds the state of the player's fire and the interface through which other systems steer and
 * watch it. Construct has to run before Init, which sets isProcessCombat_ and so lets Update do
 * its work. The flags gate a frame in turn: isProcessCombat_, then the player being alive and
 * combatEnabled_, then inCombat_, while forcedCombat_ only holds back the ending. The vision and
 * the ultimate are held by value and live as long as this component.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/MediumImpactHaptic.h"
#include "config/records/ItemType.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/audiofx/IHitFlash.h"
#include "foundation/contracts/combat/DamageArgs.h"
#include "foundation/contracts/player/IPlayerCombatState.h"
#include "player/behaviour/IPlayerCombatPlugin.h"
#include "player/behaviour/IPlayerPlugin.h"
#include "player/combat/PlayerCombatUltimate.h"
#include "player/combat/PlayerCombatVision.h"

namespace engine {
class IHaptics;
}  // namespace engine

namespace game {

class CombatWeaponConfig;
class IAssets;
class CombatWeaponView;
class GuidanceEventsProvider;
class IAlertService;
class IDamageFacade;
class IEnemyDeaths;
class IExplosionSpawner;
class IInputService;
class IPlayerCalculatorFacade;
class IPlayerCoreFacade;
class IPlayerGameplayFacade;
class ISceneService;
class ISounds;
class MapTypeProvider;
class PlayerAnimation;
class PlayerBehaviour;
class PlayerEquipment;
class PlayerHarvesting;

// The player's automatic fire with the equipped combat weapon: in combat while an enemy is seen
// or after the player, it keeps a target through the vision, turns to it and, standing still
// with the target visible, faced and in range, plays the shoot clip once the cooldown has run
// out; the clip's "BulletShoot" event delivers the damage. Out of combat it regenerates health.
// It reacts to every hit the player takes and plays the player's death.
class PlayerCombat final : public engine::Component,
                           public IPlayerPlugin,
                           public IPlayerCombatPlugin,
                           public IPlayerCombatState,
                           public engine::IInjectable {
public:
    // Seconds without a hit before healing starts: after one at 12.0 s nothing is healed before
    // 17.0 s, and another hit starts the wait again.
    static constexpr float HEALTH_REGEN_COOLDOWN = 5.0F;
    // Seconds between two healing ticks.
    static constexpr float HEALTH_REGEN_TIME = 1.0F;
    // Seconds from losing the last enemy to the end of combat, so a short gap between enemies does
    // not end and restart it.
    static constexpr float kEndCombatDelay = 1.8F;
    // Lower bound in seconds for the cooldown, which high shot speeds would otherwise bring to
    // zero or below.
    static constexpr float kMinimumCooldown = 0.04F;
    static constexpr float kHitFlashTime = 0.2F;
    // Compared for exact equality with the event name of the clip. A shoot clip without this event
    // plays but deals no damage.
    static constexpr const char* kShootEvent = "BulletShoot";
    static constexpr const char* kNoDeathClip = "[PlayerCombat] No death clip is set";
    static constexpr const char* kNoHapticsTable =
        "[PlayerCombat] No haptics table in the database: shots are not felt";

    engine::Ref<engine::ParticleSystem> impactVfx;
    engine::Ref<CombatWeaponView> weaponView;
    engine::Ref<IHitFlash> playerMaterialController;
    // One of these is picked at random on death; an empty list only logs an error.
    std::vector<engine::ClipTransition> deathClip;
    PlayerCombatVision vision;
    // The embedded ultimate's hand object, set in the template.
    engine::Ref<engine::Transform> ultimateWeaponHolder;

    static void Describe(engine::Schema<PlayerCombat>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService, ISceneService& sceneService,
                   IPlayerGameplayFacade& playerGameplay, IEnemyRegistry& enemies, ISounds& sounds,
                   ICinematicState& cinematics, IAlertService& alertService,
                   IPlayerCalculatorFacade& playerCalculator, IPlayerCoreFacade& playerCore,
                   IInputService& input, IDamageFacade& damageFacade,
                   GuidanceEventsProvider& guidance, MapTypeProvider& mapTypeProvider,
                   IExplosionSpawner& explosions, IEnemyDeaths& enemyDeaths, IAssets& assets,
                   engine::IHaptics& haptics);
    void Init(PlayerBehaviour& player) override;

    PlayerCombatVision& Vision() { return vision; }
    const PlayerCombatUltimate& Ultimate() const { return ultimate_; }
    PlayerCombatUltimate& Ultimate() { return ultimate_; }
    CombatWeaponView* WeaponView() const { return weaponView.Get(); }
    const CombatWeaponConfig* WeaponConfig() const { return weaponConfig_; }
    // Lasts until the next UpdateAppearance, which replaces it with the equipment's weapon.
    // GetCurrentDamage is not affected, since it asks the equipment directly.
    void SetWeaponConfig(const CombatWeaponConfig* config) { weaponConfig_ = config; }
    bool TargetIsEngaged() const { return targetIsEngaged_; }
    void SetTargetIsEngaged(bool value) { targetIsEngaged_ = value; }
    bool InCombat() const override { return inCombat_; }
    bool WearsCombatWeapon() const override;
    // Changes the flag alone: unlike StartCombat and the delayed end, it raises no event and
    // leaves the health bar as it is.
    void SetInCombat(bool value) { inCombat_ = value; }
    bool ForcedCombat() const { return forcedCombat_; }
    // While true, EndCombat does nothing, so no new ending gets scheduled.
    void SetForcedCombat(bool value) { forcedCombat_ = value; }
    bool CombatEnabled() const override { return combatEnabled_; }
    void SetCombatEnabled(bool value) override { combatEnabled_ = value; }
    bool IsProcessCombat() const { return isProcessCombat_; }
    // The outermost switch: while false, Update only makes the vision forget its enemies, and the
    // ultimate is not processed either.
    void SetIsProcessCombat(bool value) { isProcessCombat_ = value; }

    void ToggleCombat(bool value) override { combatEnabled_ = value; }
    // Remembered until a StartCombat that passes its checks uses it up; that start then skips
    // taking the weapon out.
    void TriggerInstantCombat() { instantCombatStart_ = true; }
    void StartCombat();
    // Starts the delay only; InCombat() stays true until it has run out.
    void EndCombat();
    // Refreshes the vision as a side effect, so it is more than a query.
    bool ShouldBeInCombat();
    // On the vision as last refreshed.
    bool EnemySeenOrTargeting() const;
    bool PlayerIsInFullCombat() const;
    const engine::LinearMixerTransition* GetCombatLocomotion() const;
    std::int32_t GetCurrentDamage() const;
    // Reloads the weapon configuration; the type is not used.
    void UpdateAppearance(ItemType type);
    void DamageSound(const DamageArgs& args);
    // The damage pass of a shot at whatever is the current target now.
    void DamageTarget();

    // The plugin as movement, animation and the music see it.
    bool UltimateWeaponEngaged() const override { return ultimate_.UltimateWeaponEngaged(); }
    bool IsInFullCombat() const override { return PlayerIsInFullCombat(); }
    const engine::LinearMixerTransition* CombatLocomotion() const override {
        return GetCombatLocomotion();
    }
    engine::Event<>& OnCombatStart() override { return combatStart_; }
    engine::Event<>& OnCombatEnd() override { return combatEnd_; }
    // Raised once per damage pass, after all its hits, however many there were; OnBulletShot below
    // comes only with shots that do not fly.
    engine::Event<>& TakeShot() override { return takeShot_; }
    int EnemiesInCombatRange() const override {
        return static_cast<int>(vision.EnemiesInCombatRange().size());
    }
    engine::Event<const CombatWeaponConfig&>& OnBulletShot() { return bulletShot_; }

protected:
    // Registers the component as the scene's combat state; OnDestroy withdraws it.
    void Awake() override { SceneInstance<IPlayerCombatState>::Set(this); }
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ProcessCombat();
    void ProcessAttack();
    void ProcessHealthRegeneration();
    void ShootWeapon();
    void HandleProjectile();
    void HandleAnimationEvent(const std::string& eventName);
    void HandleDamageTaken(const DamageArgs& args);
    void HandleDeath();
    bool PlayerAlive() const;
    bool IsHarvesting() const;
    bool GuidanceBlocksShots() const;
    float ShotSpeed() const;
    static double Now();

    // The services are borrowed, not owned, and stay null until Construct has run.
    IConfigsService* configsService_ = nullptr;
    ISceneService* sceneService_ = nullptr;
    IPlayerGameplayFacade* playerGameplay_ = nullptr;
    IEnemyRegistry* enemies_ = nullptr;
    ISounds* sounds_ = nullptr;
    ICinematicState* cinematics_ = nullptr;
    IAlertService* alertService_ = nullptr;
    IPlayerCalculatorFacade* playerCalculator_ = nullptr;
    IPlayerCoreFacade* playerCore_ = nullptr;
    IInputService* input_ = nullptr;
    IDamageFacade* damageFacade_ = nullptr;
    GuidanceEventsProvider* guidance_ = nullptr;
    MediumImpactHaptic shotHaptic_{kNoHapticsTable};

    // Empty until Init, and tested before use because the player object can go away before a late
    // callback arrives.
    engine::Ref<PlayerBehaviour> ownerPlayer_;
    PlayerEquipment* equipmentPlugin_ = nullptr;
    PlayerAnimation* animationPlugin_ = nullptr;
    PlayerHarvesting* harvestPlugin_ = nullptr;
    PlayerCombatUltimate ultimate_;
    UltimateServices ultimateServices_;

    // Cached from the equipment by UpdateAppearance; null means that no weapon is worn, and
    // shooting code returns early on it.
    const CombatWeaponConfig* weaponConfig_ = nullptr;
    // True from the first shot at the current target until the target changes.
    bool targetIsEngaged_ = false;
    bool inCombat_ = false;
    bool forcedCombat_ = false;
    bool combatEnabled_ = true;
    bool isProcessCombat_ = false;
    // Seconds until the next shot is allowed; it counts down only in combat with a living target
    // and may go below zero.
    float shotCooldownTimer_ = 0.0F;
    float healthRegenerationTimer_ = 0.0F;
    bool endCombatStarted_ = false;
    bool instantCombatStart_ = false;
    // A point in time, not a duration, valid only while endCombatStarted_ is true; -1.0 stands for
    // none.
    double endCombatTime_ = -1.0;
    // Also a point in time. Zero lets healing run from the start, before any hit has been taken.
    double autoHealStartTime_ = 0.0;
    bool noDeathClipLogged_ = false;

    engine::Event<> combatStart_;
    engine::Event<> combatEnd_;
    engine::Event<const CombatWeaponConfig&> bulletShot_;
    engine::Event<> takeShot_;
    // Members are destroyed in reverse order of declaration, so the subscriptions, whose handlers
    // capture this, go before the events, the ultimate and the vision. Keep them at the end.
    engine::SubscriptionBag playerSubscriptions_;
    engine::SubscriptionBag equipmentSubscriptions_;
    engine::ScopedSubscription sceneChange_;
};

}  // namespace game
