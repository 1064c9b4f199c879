/*
 * Runs the player's automatic fire frame by frame. Construct collects the services, Init wires the
 * plugins and subscriptions, and from then on Update runs the vision and either looks for a reason
 * to enter combat or processes the running one. A shot has two halves: ProcessAttack spends the
 * cooldown and starts the shoot clip, and the clip's event comes back through HandleAnimationEvent
 * to ShootWeapon, which reaches DamageTarget directly or after a projectile's flight. Both halves
 * read the vision's current target and weaponConfig_, which may change in between, so the second
 * half checks them again.
 */
#include "player/combat/PlayerCombat.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "assets/IAssets.h"
#include "config/IConfigsService.h"
#include "config/balance/BalanceMath.h"
#include "config/records/CombatWeaponConfig.h"
#include "engine/core/Log.h"
#include "engine/device/Haptics.h"
#include "engine/di/Instantiator.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/scenefile/Instantiate.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/combat/IAlertService.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/combat/IEnemyDeaths.h"
#include "foundation/contracts/combat/IEnemyRegistry.h"
#include "foundation/contracts/combat/IExplosionSpawner.h"
#include "foundation/contracts/hub/IHarvestToolView.h"
#include "foundation/contracts/objectives/GuidanceEventsProvider.h"
#include "foundation/contracts/objectives/ICinematicState.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "player/behaviour/PlayerAnimation.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerEquipment.h"
#include "player/behaviour/PlayerHarvesting.h"
#include "player/combat/CombatWeaponView.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerEquipmentService.h"
#include "player/core/IPlayerStats.h"
#include "ui/input/IInputService.h"

namespace game {

namespace {

// Added to both ends of a flight, so a projectile between two characters on level ground flies
// level.
constexpr float kProjectileHeight = 1.5F;
// Seconds of the longest flight, reached at the weapon's attack range; nearer targets take a
// proportional share of it.
constexpr float kProjectileFlightTime = 0.3F;

const SoundEventKey& HurtSound(const Events& events, DamageSoundType type) {
    switch (type) {
        case DamageSoundType::ChargeAbility:
            return events.playerDamagedCharge;
        case DamageSoundType::ExplosiveDamage:
            return events.playerDamagedExplosive;
        case DamageSoundType::HookPullAbility:
            return events.playerDamagedHookPull;
        case DamageSoundType::HookImpactAbility:
            return events.playerDamagedHookImpact;
        case DamageSoundType::FloatingWeaponImpact:
            return events.playerDamagedFloatWeaponImpact;
        case DamageSoundType::MeleeDamage:
            return events.playerDamagedMelee;
        // Listed by name instead of under a default label, so a compiler that checks switches over
        // enums can report a newly added type without a case. Both fall through to the general
        // sound below.
        case DamageSoundType::Default:
        case DamageSoundType::SpreadFireDamage:
            break;
    }
    return events.playerDamaged;
}

}  // namespace

void PlayerCombat::Describe(engine::Schema<PlayerCombat>& s) {
    s.Field("impactVfx", &PlayerCombat::impactVfx);
    s.Field("weaponView", &PlayerCombat::weaponView);
    s.Field("playerMaterialController", &PlayerCombat::playerMaterialController);
    s.Field("deathClip", &PlayerCombat::deathClip);
    s.Field("vision", &PlayerCombat::vision);
    // Belongs to the ultimate but is described here; Init copies it into ultimate_ before
    // initialising it.
    s.Field("ultimateWeaponHolder", &PlayerCombat::ultimateWeaponHolder);
}

void PlayerCombat::InjectFrom(engine::IInstantiator& instantiator) {
    // Construct is not handed the instantiator, so it is stored here, in the same bundle that
    // Construct fills with the other services.
    ultimateServices_.instantiator = &instantiator;
    instantiator.InjectMethod(*this, &PlayerCombat::Construct);
}

void PlayerCombat::Construct(IConfigsService& configsService, ISceneService& sceneService,
                             IPlayerGameplayFacade& playerGameplay, IEnemyRegistry& enemies,
                             ISounds& sounds, ICinematicState& cinematics,
                             IAlertService& alertService, IPlayerCalculatorFacade& playerCalculator,
                             IPlayerCoreFacade& playerCore, IInputService& input,
                             IDamageFacade& damageFacade, GuidanceEventsProvider& guidance,
                             MapTypeProvider& mapTypeProvider, IExplosionSpawner& explosions,
                             IEnemyDeaths& enemyDeaths, IAssets& assets,
                             engine::IHaptics& haptics) {
    configsService_ = &configsService;
    sceneService_ = &sceneService;
    playerGameplay_ = &playerGameplay;
    enemies_ = &enemies;
    sounds_ = &sounds;
    cinematics_ = &cinematics;
    alertService_ = &alertService;
    playerCalculator_ = &playerCalculator;
    playerCore_ = &playerCore;
    input_ = &input;
    damageFacade_ = &damageFacade;
    guidance_ = &guidance;
    shotHaptic_.Init(configsService, haptics);
    // The ultimate gets its own bundle, partly of the same services. It has to be filled before
    // Init passes it on; assets, mapTypeProvider, explosions and enemyDeaths are kept in this
    // class only through it.
    ultimateServices_.configs = &configsService;
    ultimateServices_.assets = &assets;
    ultimateServices_.sceneService = &sceneService;
    ultimateServices_.mapTypeProvider = &mapTypeProvider;
    ultimateServices_.explosions = &explosions;
    ultimateServices_.enemyDeaths = &enemyDeaths;
    ultimateServices_.enemies = &enemies;
    ultimateServices_.calculator = &playerCalculator;
    ultimateServices_.gameplay = &playerGameplay;
    ultimateServices_.core = &playerCore;
    ultimateServices_.input = &input;
    ultimateServices_.sounds = &sounds;
}

// Needs Construct to have run: with the services still null, the vision stays uninitialised and
// the equipment and scene subscriptions are not made.
void PlayerCombat::Init(PlayerBehaviour& player) {
    ownerPlayer_ = &player;
    isProcessCombat_ = true;
    if (configsService_ != nullptr && cinematics_ != nullptr && enemies_ != nullptr) {
        vision.Init(*this, *configsService_, *cinematics_, *enemies_);
    }
    // A new target has not been shot at yet, so the engaged mark is dropped on every change;
    // ProcessAttack sets it again with the first shot.
    playerSubscriptions_.Add(vision.OnCurrentTargetChange(),
                             [this](IDamageable*) { targetIsEngaged_ = false; });
    playerSubscriptions_.Add(player.OnDie(), [this] { HandleDeath(); });
    playerSubscriptions_.Add(player.OnDamageTaken(),
                             [this](const DamageArgs& args) { HandleDamageTaken(args); });
    animationPlugin_ = player.GetPlugin<PlayerAnimation>();
    harvestPlugin_ = player.GetPlugin<PlayerHarvesting>();
    equipmentPlugin_ = player.GetPlugin<PlayerEquipment>();
    if (playerCore_ != nullptr) {
        IPlayerEquipmentService& equipment = playerCore_->Equipment();
        // Equipping and unequipping share one handler, because UpdateAppearance rereads the weapon
        // from the equipment plugin whatever the item type was.
        equipmentSubscriptions_.Add(equipment.OnEquip(),
                                    [this](ItemType type) { UpdateAppearance(type); });
        equipmentSubscriptions_.Add(equipment.OnUnEquip(),
                                    [this](ItemType type) { UpdateAppearance(type); });
    }
    if (animationPlugin_ != nullptr && animationPlugin_->AnimationEvents() != nullptr) {
        playerSubscriptions_.Add(animationPlugin_->AnimationEvents()->OnEvent,
                                 [this](const std::string& name) { HandleAnimationEvent(name); });
    }
    if (CombatWeaponView* view = weaponView.Get()) {
        view->Init(*this, harvestPlugin_);
    }
    // The subscriptions above report later changes only, so the weapon already worn is loaded once
    // by hand. This needs equipmentPlugin_ and the view to be set up first.
    UpdateAppearance(ItemType::Weapon);
    ultimate_.ultimateWeaponHolder = ultimateWeaponHolder;
    ultimate_.Init(*this, player, ultimateServices_);
    if (sceneService_ != nullptr) {
        // Works once: the first scene change disposes of the ultimate and then drops this
        // subscription, so a second one does not dispose of it again.
        sceneChange_ = engine::ScopedSubscription(sceneService_->OnSceneChangeStarted(), [this] {
            ultimate_.Dispose();
            sceneChange_.Reset();
        });
    }
}

double PlayerCombat::Now() {
    return engine::Time::TimeSinceStart();
}

bool PlayerCombat::PlayerAlive() const {
    const PlayerBehaviour* player = ownerPlayer_.Get();
    return player != nullptr && player->Alive();
}

bool PlayerCombat::WearsCombatWeapon() const {
    return equipmentPlugin_ != nullptr && equipmentPlugin_->GetWeaponConfig() != nullptr;
}

bool PlayerCombat::IsHarvesting() const {
    return harvestPlugin_ != nullptr && harvestPlugin_->IsHarvesting();
}

// The gates run from the outside in. Without isProcessCombat_ not even the vision runs; with the
// player dead or combat disabled the vision still processes, but its enemies are forgotten and the
// ultimate is skipped. A frame that starts combat does not shoot yet: ProcessCombat first runs on
// the next one.
void PlayerCombat::Update() {
    if (!isProcessCombat_) {
        vision.ForgetEnemies();
        return;
    }
    vision.Process();
    if (!PlayerAlive() || !combatEnabled_) {
        vision.ForgetEnemies();
        return;
    }
    if (inCombat_) {
        ProcessCombat();
    } else {
        if (ShouldBeInCombat()) {
            StartCombat();
        }
        // Runs after StartCombat on purpose of order: if combat has just begun, inCombat_ is
        // already true here and PlayerIsInFullCombat can hold back the tick.
        ProcessHealthRegeneration();
    }
    ultimate_.Process();
}

void PlayerCombat::LateUpdate() {
    if (ownerPlayer_) {
        // Done in the late pass, after Update has settled which target is current for this frame.
        vision.ProcessCurrentTarget();
    }
}

void PlayerCombat::OnDisable() {
    if (IRangeIndicator* circle = vision.combatRangeRenderer.Get()) {
        circle->SetRange(0.0F);
    }
}

void PlayerCombat::OnDestroy() {
    equipmentSubscriptions_.Clear();
    // Counterpart of the Set in Awake; passing this names the instance that is being withdrawn.
    SceneInstance<IPlayerCombatState>::Clear(this);
}

bool PlayerCombat::ShouldBeInCombat() {
    // The answer rests on the enemies in sight, so they are refreshed first; EnemySeenOrTargeting
    // alone would judge by the previous refresh.
    vision.RefreshVision();
    return EnemySeenOrTargeting();
}

bool PlayerCombat::EnemySeenOrTargeting() const {
    if (!vision.EnemiesInSight().empty()) {
        return true;
    }
    // An enemy that is after the player counts even when the vision does not see it, so combat
    // neither waits for sight nor ends while the player is hunted.
    return playerGameplay_ != nullptr && playerGameplay_->Combat().AnyEnemyIsTargetingPlayer();
}

void PlayerCombat::StartCombat() {
    if (inCombat_ || !PlayerAlive() || equipmentPlugin_ == nullptr ||
        equipmentPlugin_->GetWeaponConfig() == nullptr) {
        return;
    }
    // Clears any ending left over from the previous combat, so that ProcessCombat cannot close the
    // new one at once.
    endCombatTime_ = -1.0;
    endCombatStarted_ = false;
    // Set before the event is raised, so listeners that ask InCombat() already get true.
    inCombat_ = true;
    combatStart_.Raise();
    ownerPlayer_->ToggleHealthBar(true);
    // The first shot waits half a cooldown: 0.8 s between shots gives 0.4 s here.
    const float halfCooldown =
        weaponConfig_ != nullptr ? weaponConfig_->attackCooldown * 0.5F : 0.0F;
    const engine::Vector2 stick = input_ != nullptr ? input_->InputDirection() : engine::Vector2{};
    // A moving player, or a start requested through TriggerInstantCombat, skips the take-out clip
    // and its sound. The squared threshold 1e-10 corresponds to a stick length of 1e-5, which
    // filters out float noise around zero.
    if (stick.SqrMagnitude() >= 1e-10F || instantCombatStart_) {
        shotCooldownTimer_ = halfCooldown;
        instantCombatStart_ = false;
        return;
    }
    if (IsHarvesting() || weaponConfig_ == nullptr) {
        return;
    }
    if (animationPlugin_ != nullptr) {
        // No shot while the weapon comes out: the clip's end sets the real wait.
        const float clipTime = weaponConfig_->takeOutGunClip.MaximumDuration();
        // With a 0.6 s clip and a half cooldown of 0.4 s the timer starts at 1.0 s, and the clip's
        // completion sets it to 0.4 s. A clip without a finite duration would block shooting
        // forever, so only the half cooldown is used then.
        shotCooldownTimer_ = std::isfinite(clipTime) ? clipTime + halfCooldown : halfCooldown;
        const auto completeAction = [this, halfCooldown] { shotCooldownTimer_ = halfCooldown; };
        animationPlugin_->PlaySingleAnimation(weaponConfig_->takeOutGunClip, completeAction, false,
                                              0.0F);
    }
    if (sounds_ != nullptr && !weaponConfig_->takeOutSoundSE.empty()) {
        sounds_->PlayAt(weaponConfig_->takeOutSoundSE, ownerPlayer_->transform()->Position());
    }
}

void PlayerCombat::ProcessCombat() {
    // -1.0 means that no end time is set. Without this reset the next test would find -1.0 earlier
    // than any current time and end the combat at once.
    if (endCombatStarted_ && endCombatTime_ == -1.0) {
        endCombatStarted_ = false;
    }
    // Ending is checked before the target search. Once inCombat_ is false, an EndCombat call
    // further down returns at its first test, so no second ending is scheduled in this frame.
    if (endCombatStarted_ && endCombatTime_ < Now()) {
        endCombatStarted_ = false;
        endCombatTime_ = -1.0;
        inCombat_ = false;
        combatEnd_.Raise();
        ownerPlayer_->ToggleHealthBar(false);
    }
    vision.RefreshVision();
    IDamageable* target = vision.CurrentTarget();
    if (target == nullptr || !target->Alive()) {
        // A lost or dead target costs this frame: the closest enemy is taken now, and turning and
        // shooting wait for the next pass. The cooldown does not count down here either, as that
        // happens below.
        vision.SetTarget(vision.GetClosestEnemy());
        // The sight is this moment's: nothing it looks at moved since the refresh above.
        if (vision.CurrentTarget() == nullptr && !EnemySeenOrTargeting()) {
            EndCombat();
        }
        return;
    }
    // A living target cancels a scheduled ending. The old endCombatTime_ may stay, since it is
    // read only while the flag is set and EndCombat overwrites it.
    endCombatStarted_ = false;
    // Counted before the returns below, so the cooldown also runs off while the player moves or
    // the ultimate suppresses normal fire, and a shot can follow soon after stopping.
    shotCooldownTimer_ -= engine::Time::DeltaTime();
    if (ultimate_.ShouldStopNormalCombat()) {
        return;
    }
    // While there is input the player does not shoot; the target follows whichever enemy is
    // closest and the combat locomotion is played instead.
    if (input_ != nullptr && input_->InputExists()) {
        vision.SetTarget(vision.GetClosestEnemy());
        if (const engine::LinearMixerTransition* locomotion = GetCombatLocomotion();
            locomotion != nullptr && animationPlugin_ != nullptr) {
            animationPlugin_->PlayLocomotion(*locomotion, 0.0F);
        }
        return;
    }
    vision.ProcessLookAtTarget(false);
    const auto [visible, faced] = vision.CurrentTargetVisibility();
    if (visible && faced) {
        ProcessAttack();
    }
}

// Only schedules the end: ProcessCombat closes the combat once kEndCombatDelay has passed, unless
// a living target turns up before. Repeated calls return on endCombatStarted_, so they cannot push
// the end time further away.
void PlayerCombat::EndCombat() {
    if (!inCombat_ || !PlayerAlive() || endCombatStarted_ || forcedCombat_) {
        return;
    }
    endCombatStarted_ = true;
    endCombatTime_ = Now() + kEndCombatDelay;
    if (!IsHarvesting() && animationPlugin_ != nullptr) {
        if (const engine::LinearMixerTransition* locomotion = GetCombatLocomotion()) {
            animationPlugin_->PlayLocomotion(*locomotion, 0.0F);
        }
    }
}

bool PlayerCombat::GuidanceBlocksShots() const {
    // Current is looked up at each call because the provider may have no guidance at the moment;
    // shots are free then.
    const IGuidanceEvents* guidance = guidance_ != nullptr ? guidance_->Current : nullptr;
    return guidance != nullptr && guidance->GuidanceInProgress();
}

float PlayerCombat::ShotSpeed() const {
    const float fireRate =
        equipmentPlugin_ != nullptr ? equipmentPlugin_->GetFireRateMultiplier() : 1.0F;
    const float powerup =
        playerCore_ != nullptr ? playerCore_->Stats().GetSpeedPowerupMultiplier() : 1.0F;
    // The bonuses add up instead of multiplying: a fire rate of 1.2 and a powerup of 1.5 give 1.7,
    // not 1.8. Without either source the result is 1.
    return fireRate + (powerup - 1.0F);
}

void PlayerCombat::ProcessAttack() {
    if (shotCooldownTimer_ > 0.0F || !vision.CurrentTargetInCombatRange() ||
        ultimate_.ShouldStopNormalCombat() || GuidanceBlocksShots() || weaponConfig_ == nullptr) {
        return;
    }
    const float shotSpeed = ShotSpeed();
    // Speed shortens the wait linearly: 0.5 s at speed 1.2 becomes 0.5 - 0.2 * 0.5 = 0.4 s. At
    // speed 2 it would reach zero and beyond that go negative, hence the lower bound on the next
    // line.
    const float cooldown =
        weaponConfig_->attackCooldown - (shotSpeed - 1.0F) * weaponConfig_->attackCooldown;
    shotCooldownTimer_ = std::max(cooldown, kMinimumCooldown);
    targetIsEngaged_ = true;
    if (animationPlugin_ != nullptr) {
        // The same speed goes to the clip, so its shoot event arrives earlier as the cooldown gets
        // shorter. No damage is dealt here.
        animationPlugin_->PlaySingleAnimation(weaponConfig_->shootClip, {}, false, shotSpeed);
    }
    shotHaptic_.Play();
}

void PlayerCombat::HandleAnimationEvent(const std::string& eventName) {
    if (eventName == kShootEvent) {
        ShootWeapon();
    }
}

void PlayerCombat::ShootWeapon() {
    // The target or the weapon may have gone since the clip began; the shot is then dropped,
    // though its cooldown is already spent.
    if (vision.CurrentTarget() == nullptr || weaponConfig_ == nullptr) {
        return;
    }
    // The sticky projectile decides whether the shot flies, while the flying object itself is made
    // from the weapon's projectile. bulletShot_ is raised only for shots that hit directly.
    if (!weaponConfig_->stickyProjectile.Empty()) {
        HandleProjectile();
        return;
    }
    DamageTarget();
    bulletShot_.Raise(*weaponConfig_);
}

void PlayerCombat::HandleProjectile() {
    IDamageable* target = vision.CurrentTarget();
    const engine::Template* projectile = weaponConfig_->projectile.Get();
    if (projectile == nullptr || target == nullptr || target->GetTransform() == nullptr) {
        // Nothing to fly: the hit lands at once.
        DamageTarget();
        return;
    }
    const engine::Vector3 start =
        ownerPlayer_->transform()->Position() + engine::Vector3::up * kProjectileHeight;
    const engine::Vector3 end =
        target->GetTransform()->Position() + engine::Vector3::up * kProjectileHeight;
    engine::GameObject* flying =
        engine::Instantiate(GetWorld(), *projectile,
                            {.position = start, .rotation = ownerPlayer_->transform()->Rotation()});
    if (flying == nullptr) {
        DamageTarget();
        return;
    }
    const float distance = engine::Vector3::Distance(ownerPlayer_->transform()->Position(), end);
    const float range = weaponConfig_->attackRange > 0.0F ? weaponConfig_->attackRange : 1.0F;
    // At an attack range of 10, a distance of 5 gives 0.5 * 0.3 = 0.15 s, and from 10 upwards it
    // stays at 0.3 s. A range of zero or less was replaced by 1 above to keep the division
    // defined.
    const float duration = std::clamp(distance / range, 0.0F, 1.0F) * kProjectileFlightTime;
    // The callback holds a Ref instead of the raw pointer, so it can tell on arrival whether the
    // projectile still exists.
    const engine::Ref<engine::GameObject> alive(flying);
    engine::DoMove(*flying->transform(), end, duration)
        .SetEase(engine::Ease::Flash)
        .SetLink(Watch())
        .OnComplete([this, alive] {
            // A projectile that is already gone deals no damage. Otherwise DamageTarget picks the
            // vision's current target at this moment, which may not be the one the projectile was
            // launched at.
            if (engine::GameObject* arrived = alive.Get()) {
                arrived->Destroy();
                DamageTarget();
            }
        });
}

std::int32_t PlayerCombat::GetCurrentDamage() const {
    const CombatWeaponConfig* weapon =
        equipmentPlugin_ != nullptr ? equipmentPlugin_->GetWeaponConfig() : nullptr;
    if (weapon == nullptr || configsService_ == nullptr) {
        return 0;
    }
    const int totalAttack = playerCalculator_ != nullptr ? playerCalculator_->GetTotalAttack() : 0;
    const int baseDamage =
        configsService_->RemoteGameConfig().combatBalance.GetWeaponDamage(*weapon, totalAttack);
    // The stat is added to the equipment's multiplier before the base damage is scaled: 1.25 +
    // 0.25 = 1.5, and a base of 15 gives 22.5, which half-to-even rounding turns into 22.
    const float multiplier =
        equipmentPlugin_->GetIncreasedDamageMultiplier() +
        (playerCore_ != nullptr ? playerCore_->Stats().GetStat(PlayerStatTypeId::DamageAddition)
                                : 0.0F);
    return balance::RoundHalfEven(multiplier * static_cast<float>(baseDamage));
}

void PlayerCombat::DamageTarget() {
    IDamageable* target = vision.CurrentTarget();
    if (target == nullptr || !target->Alive() || weaponConfig_ == nullptr || !ownerPlayer_) {
        return;
    }
    // Kept: the hits below may kill the target and change the configuration's holders.
    const CombatWeaponConfig& weapon = *weaponConfig_;
    if (CombatWeaponView* view = weaponView.Get()) {
        view->Attack();
    }
    const engine::Vector3 position = ownerPlayer_->transform()->Position();
    if (sounds_ != nullptr && !weapon.shootSoundSE.empty()) {
        sounds_->PlayAt(weapon.shootSoundSE, position);
    }
    // One entry per hit, with the current target always first. A spread weapon adds what the
    // vision finds within the angle; any other repeats the target, so 3 bullets make 3 entries,
    // and a count of 0 or less still leaves one.
    std::vector<IDamageable*> hits{target};
    if (weapon.spreadAngle > 0.0F) {
        const std::vector<IDamageable*> pellets =
            vision.GetHitEnemies(weapon.spreadAngle, weapon.bulletsPerShot);
        hits.insert(hits.end(), pellets.begin(), pellets.end());
    } else {
        hits.insert(hits.end(), static_cast<std::size_t>(std::max(weapon.bulletsPerShot - 1, 0)),
                    target);
    }
    // Computed once before the loop, so every hit of the shot deals the same damage even if an
    // earlier one changes the stats.
    const std::int32_t damage = GetCurrentDamage();
    PlayerBehaviour& player = *ownerPlayer_;
    for (IDamageable* hit : hits) {
        const engine::Vector3 hitPosition =
            hit->GetTransform() != nullptr ? hit->GetTransform()->Position() : position;
        // Alerts go out before the damage, around the shooter and around the point of impact, each
        // with its own range.
        if (alertService_ != nullptr) {
            alertService_->Alert(player, position, weapon.alertRange);
            alertService_->Alert(player, hitPosition, weapon.hitAlertRange);
        }
        if (damageFacade_ != nullptr) {
            damageFacade_->ApplyDamage(
                DamageArgs(damage, &player, hit, weapon.knockbackForce, weapon.deathKnockbackForce,
                           position, weapon.stickyProjectile.Shared(), weapon.damageType, false,
                           DamageSoundType::Default));
        }
    }
    takeShot_.Raise();
}

void PlayerCombat::ProcessHealthRegeneration() {
    // Every hit taken moves autoHealStartTime_ forward, so healing waits for a quiet spell. The
    // tick timer stands still during that wait, as its countdown is below this return.
    if (PlayerIsInFullCombat() || Now() < autoHealStartTime_ || !ownerPlayer_) {
        return;
    }
    PlayerBehaviour& player = *ownerPlayer_;
    if (healthRegenerationTimer_ <= 0.0F && player.CurrentHealth() < player.MaxHealth()) {
        const CombatBalance& balance = configsService_->RemoteGameConfig().combatBalance;
        // The setting is used as a fraction of maximum health: 0.05 of 200 gives 10 per tick. With
        // only 4 points missing, the cap below reduces that to 4.
        float amount =
            balance.regenerateHealthPercentPerTick * static_cast<float>(player.MaxHealth());
        const auto minimum = static_cast<float>(balance.minimumRegenerationHealthPerTick);
        if (amount < minimum) {
            amount = minimum;
        } else {
            amount =
                std::min(amount, static_cast<float>(player.MaxHealth() - player.CurrentHealth()));
        }
        const std::int32_t heal = engine::Mathf::SaturateToInt32(static_cast<double>(amount));
        if (heal > 0) {
            player.Heal(heal);
        }
        healthRegenerationTimer_ = HEALTH_REGEN_TIME;
    }
    // Also runs at full health, so the timer may be below zero when health drops, and the first
    // tick then comes as soon as the wait after the hit is over.
    healthRegenerationTimer_ -= engine::Time::DeltaTime();
}

void PlayerCombat::HandleDamageTaken(const DamageArgs& args) {
    if (engine::ParticleSystem* vfx = impactVfx.Get()) {
        vfx->Play();
    }
    DamageSound(args);
    if (IHitFlash* flash = playerMaterialController.Get()) {
        flash->HitFlash(kHitFlashTime);
    }
    // Forces of 1 or less do not move the player at all.
    if (args.knockbackForce > 1.0F && ownerPlayer_) {
        const engine::Vector3 away = ownerPlayer_->transform()->Position() - args.damageOrigin;
        // A hit whose origin is practically the player's own position has no direction to
        // normalise, so zero is passed instead.
        const engine::Vector3 direction =
            away.Magnitude() <= 1e-5F ? engine::Vector3::zero : away.Normalized();
        ownerPlayer_->Movement().DoKnockback(direction, args.knockbackForce, true);
    }
    autoHealStartTime_ = Now() + HEALTH_REGEN_COOLDOWN;
}

void PlayerCombat::DamageSound(const DamageArgs& args) {
    if (sounds_ == nullptr || !ownerPlayer_) {
        return;
    }
    const SoundEventKey& sound = HurtSound(sounds_->Events(), args.damageSoundType);
    if (!sound.empty()) {
        sounds_->PlayAt(sound, ownerPlayer_->transform()->Position());
    }
}

void PlayerCombat::HandleDeath() {
    inCombat_ = false;
    if (harvestPlugin_ != nullptr) {
        if (IHarvestToolView* tool = harvestPlugin_->ToolView()) {
            tool->Drop();
        }
    }
    if (CombatWeaponView* view = weaponView.Get()) {
        view->Drop();
    }
    // Without a clip the weapons are still dropped but no animation plays. The flag keeps the
    // error to one log entry for this component.
    if (deathClip.empty()) {
        if (!noDeathClipLogged_) {
            noDeathClipLogged_ = true;
            engine::log::Error(kNoDeathClip);
        }
        return;
    }
    if (animationPlugin_ != nullptr) {
        // The empty list has returned above, so there is at least one clip to choose from.
        const int pick = engine::Random::Range(0, static_cast<int>(deathClip.size()));
        animationPlugin_->PlayAnimation(deathClip[static_cast<std::size_t>(pick)]);
    }
}

void PlayerCombat::UpdateAppearance(ItemType /*type*/) {
    // Reloaded before the view is updated, so a view that asks for WeaponConfig() gets the new
    // one. It becomes null when no weapon is worn, which stops further shots.
    weaponConfig_ = equipmentPlugin_ != nullptr ? equipmentPlugin_->GetWeaponConfig() : nullptr;
    if (CombatWeaponView* view = weaponView.Get()) {
        view->UpdateAppearance();
    }
}

// An active ultimate comes first, but only if it has a locomotion of its own; otherwise the
// weapon's is tried. Null tells the caller to leave the locomotion alone. The pointer refers to
// data held elsewhere and is not the caller's to free.
const engine::LinearMixerTransition* PlayerCombat::GetCombatLocomotion() const {
    if (ultimate_.UltimateWeaponActivated()) {
        if (const engine::LinearMixerTransition* locomotion = ultimate_.GetLocomotion()) {
            return locomotion;
        }
    }
    // A weapon without a combat blend keeps the player's own locomotion.
    return weaponConfig_ != nullptr && !weaponConfig_->combatLocomotion.inputs.empty()
               ? &weaponConfig_->combatLocomotion
               : nullptr;
}

bool PlayerCombat::PlayerIsInFullCombat() const {
    // Enemies merely in sight do not count while the player has a harvest target; one within
    // combat range does. Without a harvest target, being in combat is enough.
    return inCombat_ && (!vision.EnemiesInCombatRange().empty() || harvestPlugin_ == nullptr ||
                         harvestPlugin_->CurrentTarget() == nullptr);
}

}  // namespace game
