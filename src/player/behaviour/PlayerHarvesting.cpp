/*
 * Makes the player harvest what stands near: it finds destructible targets, picks one, turns
 * toward it and swings until it is gone or the stick is moved. Update searches at intervals but
 * turns and drives the swing on each frame that passes its gates. Damage is not dealt there: the
 * swing's animation raises a hit event, and DoHit strikes the targets listed by the latest search.
 * blockHarvesting_ links the two sides, as it is set when a swing starts and cleared when the
 * swing ends or the situation changes. Init must have run, since it finds the sibling plugins and
 * makes the subscriptions.
 */
#include "player/behaviour/PlayerHarvesting.h"

#include <algorithm>
#include <cmath>

#include "assets/IAssets.h"
#include "config/IConfigsService.h"
#include "config/records/WeaponConfig.h"
#include "engine/core/Log.h"
#include "engine/device/Haptics.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Routine.h"
#include "engine/time/Time.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/debug/DebugDialog.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/hub/IHarvestToolView.h"
#include "foundation/contracts/liveops/IBoostsService.h"
#include "foundation/contracts/objectives/ObjectivePanelClicks.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/player/IPlayerCombatState.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "player/behaviour/IPlayerCombatPlugin.h"
#include "player/behaviour/PlayerAnimation.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerEffects.h"
#include "player/behaviour/PlayerEquipment.h"
#include "player/behaviour/PlayerLookPoint.h"
#include "player/behaviour/SoundKeyLoad.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerStats.h"
#include "ui/input/IInputService.h"

namespace game {

void PlayerHarvesting::Describe(engine::Schema<PlayerHarvesting>& s) {
    s.Field("weaponView", &PlayerHarvesting::weaponView);
    s.Field("lookPoint", &PlayerHarvesting::lookPoint);
    s.Field("attackRange", &PlayerHarvesting::attackRange);
    s.Field("attackAngle", &PlayerHarvesting::attackAngle);
    s.Field("rotationToTargetSpeed", &PlayerHarvesting::rotationToTargetSpeed);
    s.Field("attackCheckMask", &PlayerHarvesting::attackCheckMask);
    s.Field("hitClip", &PlayerHarvesting::hitClip);
    s.Field("cantHitClip", &PlayerHarvesting::cantHitClip);
}

void PlayerHarvesting::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &PlayerHarvesting::Construct);
    instantiator.InjectMethod(*this, &PlayerHarvesting::ConstructTutorialGate);
}

void PlayerHarvesting::ConstructTutorialGate(ObjectivePanelClicks& panelClicks) {
    panelClicks_ = &panelClicks;
}

void PlayerHarvesting::Construct(ISaveDataService& saveDataService, IBoostsService& boostsService,
                                 IHarvestToolUpgrade& harvestToolUpgrade,
                                 ISceneService& sceneService, MapTypeProvider& mapTypeProvider,
                                 IConfigsService& configsService,
                                 IPlayerGameplayFacade& playerGameplayFacade,
                                 IPlayerCoreFacade& playerCore, IInputService& input,
                                 engine::IHaptics& haptics, IAssets& assets, ISounds& sounds) {
    saveDataService_ = &saveDataService;
    boostsService_ = &boostsService;
    harvestToolUpgrade_ = &harvestToolUpgrade;
    sceneService_ = &sceneService;
    mapTypeProvider_ = &mapTypeProvider;
    configsService_ = &configsService;
    playerGameplayFacade_ = &playerGameplayFacade;
    playerCore_ = &playerCore;
    input_ = &input;
    hitHaptic_.Init(configsService, haptics);
    assets_ = &assets;
    sounds_ = &sounds;
}

void PlayerHarvesting::Init(PlayerBehaviour& player) {
    ownerPlayer_ = &player;
    // Asking for siblings during Init works because PlayerBehaviour fills its plugin list before
    // initialising the first one. A sibling may still be waiting for its own Init, so only
    // pointers to it should be kept here.
    animation_ = player.GetPlugin<PlayerAnimation>();
    if (animation_ != nullptr && animation_->AnimationEvents() != nullptr) {
        subscriptions_.Add(animation_->AnimationEvents()->OnHit, [this] { DoHit(); });
    }
    // Without injection the set-up ends here, and movement_ and the sibling plugins below are not
    // assigned.
    if (saveDataService_ == nullptr) {
        return;
    }
    if (panelClicks_ != nullptr && !saveDataService_->GetCurrentMapData().mainObjectiveCompleted) {
        subscriptions_.Add(panelClicks_->OnObjectiveClick(), [this] { AllowAttackAfterClick(); });
    }
    const auto progress = saveDataService_->LoadData<GameSaveDataV2>();
    // Attacking is allowed at once on maps other than the tutorial zone, or when the tutorial is
    // completed. A missing progress record counts as not completed. Otherwise the tap handled by
    // AllowAttackAfterClick opens the gate.
    canAttack_ = (progress != nullptr && progress->TutorialCompleted()) ||
                 mapTypeProvider_->MapType() != MapType::TutorialZone;
    if (const auto inventory = saveDataService_->LoadData<InventorySaveData>()) {
        currentWeaponId_ = inventory->currentWeaponId.value_or("");
    }
    combatPlugin_ = player.GetPlugin<IPlayerCombatPlugin>();
    combatState_ = player.GetPlugin<IPlayerCombatState>();
    playerEquipment_ = player.GetPlugin<PlayerEquipment>();
    effects_ = player.GetPlugin<PlayerEffects>();
    if (IHarvestToolView* tool = weaponView.Get()) {
        tool->Init(*this);
    }
    // Raised after the weapon id is read and the view is initialised, so a listener that asks for
    // the current weapon finds it set.
    OnEquipWeapon.Raise();
    movement_ = &player.Movement();
    subscriptions_.Add(boostsService_->OnDamageBoostChange(),
                       [this] { RefreshDamageBoostEffect(); });
    subscriptions_.Add(sceneService_->OnSceneChangeStarted(), [this] { Unsubscribe(); });
    subscriptions_.Add(playerGameplayFacade_->Combat().OnPlayerRespawn(),
                       [this] { OnPlayerRespawned(); });
    // The subscription reports changes, so a boost that is already running has to be picked up by
    // hand. The sound key is requested on the next line, so this first refresh shows the effect
    // silently.
    RefreshDamageBoostEffect();
    LoadSoundKey(*assets_, kX3PowerUpSound, "PlayerHarvesting", Watch(), x3PowerUp_).Forget();
}

void PlayerHarvesting::OnPlayerRespawned() {
    // Goes through the setter so that listeners hear the harvest end if the player died in
    // mid-swing.
    SetIsHarvesting(false);
    targetsInRange_.clear();
    targetsAround_.clear();
    SetCurrentTarget(nullptr);
    // The swing cut short by the death never reached its end.
    blockHarvesting_ = false;
    // Lets the next Update that passes its gates search at once, since the lists were just
    // emptied.
    findTargetTimer_ = 0.0F;
}

// The tutorial's first swing waits for the objective panel's tap, plus a second.
void PlayerHarvesting::AllowAttackAfterClick() {
    // A further tap cancels the pending wait, so the second is counted from the latest tap.
    engine::RoutineRunner::Current().Stop(attackGate_);
    // The object is passed as an argument and not captured: a coroutine copies its parameters into
    // its own frame, whereas captures would sit in this temporary lambda, which is gone by the
    // time the wait ends.
    attackGate_ = engine::RoutineRunner::Current().Start(
        [](PlayerHarvesting* self) -> engine::Routine {
            co_yield engine::WaitForSeconds(1.0);
            self->canAttack_ = true;
        }(this),
        Watch());
}

void PlayerHarvesting::Unsubscribe() {
    subscriptions_.Clear();
}

const WeaponUpgradeConfig* PlayerHarvesting::UpgradeConfig() const {
    const auto tool =
        configsService_ != nullptr ? configsService_->HarvestingToolConfig() : nullptr;
    if (tool == nullptr || tool->levels.empty()) {
        return nullptr;
    }
    // The tool level is used directly as the index, and levels 0 and below are read as 1. With
    // four entries, level 3 reads entry 3, while level 4 is past the end and falls back to the
    // last entry, which is also entry 3.
    const auto index = static_cast<std::size_t>(std::max(CurrentWeaponLevel(), 1));
    if (index < tool->levels.size()) {
        return &tool->levels[index];
    }
    // This runs for each damage calculation, so the flag limits the message to one per component.
    if (!pastTopLevelLogged_) {
        pastTopLevelLogged_ = true;
        engine::log::Error("[PlayerHarvesting] Tool level " + std::to_string(index) +
                           " is past the " + std::to_string(tool->levels.size()) +
                           " levels of \"HarvestToolConfig\": its top level is used");
    }
    return &tool->levels.back();
}

int PlayerHarvesting::CurrentWeaponLevel() const {
    return harvestToolUpgrade_ != nullptr ? harvestToolUpgrade_->GetToolLevel() : 0;
}

float PlayerHarvesting::OriginalDamage() const {
    const WeaponUpgradeConfig* upgrade = UpgradeConfig();
    // Without a usable tool config the damage is 0, which makes the product in GetDamage 0 as
    // well.
    return upgrade != nullptr ? static_cast<float>(upgrade->damage) : 0.0F;
}

float PlayerHarvesting::GetDamage() const {
    const RemoteGameConfig& remote = configsService_->RemoteGameConfig();
    // An unset boost state counts as off. With a boost of 3, a tool damage of 10, a remote
    // multiplier of 1 and a power-up of 2, the result is 60.
    const std::optional<bool> boost = boostsService_->DamageBoostEnabled();
    const float boostMultiplier = boost.value_or(false) ? remote.damageBoostMultiplier : 1.0F;
    const float powerup = playerCore_->Stats().GetDamagePowerupMultiplier();
    // In float, in this order: the products must round as the shipped balance expects.
    const float damage =
        boostMultiplier * OriginalDamage() * static_cast<float>(remote.damageMultiplier) * powerup;
    return static_cast<float>(engine::Mathf::RoundToInt(damage));
}

float PlayerHarvesting::GetFinalSpeed() const {
    const IPlayerStats& stats = playerCore_->Stats();
    const float equipmentBonus =
        playerEquipment_ != nullptr
            ? playerEquipment_->GetFullEquipmentBonus(EquipmentBonus::HarvestSpeedIncrease)
            : 0.0F;
    // The bonuses are added together before scaling. The power-up contributes just its part above
    // 1, because the 1 for normal speed is already in the last term. For example, a power-up of
    // 1.5, a stat of 0.1, no override and 20 percent from equipment give 0.5 + 0.1 + 0 + 1.2 = 1.8
    // times harvestSpeed_.
    return harvestSpeed_ * ((stats.GetSpeedPowerupMultiplier() - 1.0F) +
                            stats.GetStat(PlayerStatTypeId::CrondelToolSpeed) + speedOverride_ +
                            (1.0F + equipmentBonus / 100.0F));
}

void PlayerHarvesting::Equip(const std::string& weaponId) {
    currentWeaponId_ = weaponId;
    OnEquipWeapon.Raise();
}

bool PlayerHarvesting::CanAttackTarget(const Destructable& target) const {
    return CurrentWeaponLevel() >= target.Level();
}

void PlayerHarvesting::SetCurrentTarget(Destructable* target) {
    // Choosing the same target again must not lift the block, or a refused swing at it would be
    // repeated after every search.
    if (target == currentTarget_.Get()) {
        return;
    }
    // Outside combat a new target clears the memory of struck ones, so a target that is too strong
    // can again take its single hit in DoHit. During combat the memory lasts until the target
    // leaves the front list.
    if (combatState_ == nullptr || !combatState_->InCombat()) {
        attackedTargets_.clear();
    }
    blockHarvesting_ = false;
    currentTarget_ = target;
}

void PlayerHarvesting::SetIsHarvesting(bool value) {
    // Listeners get one start and one end per run, although the state is set again on each swing.
    if (value == isHarvesting_) {
        return;
    }
    isHarvesting_ = value;
    if (value) {
        OnHarvestStart.Raise();
    } else {
        OnHarvestEnd.Raise();
    }
}

engine::Event<>& PlayerHarvesting::CombatStartEvent() {
    // Callers can subscribe without a null check. The combat plugin is known from Init on, so an
    // earlier subscription goes to the stand-by event and not to the plugin's.
    return combatPlugin_ != nullptr ? combatPlugin_->OnCombatStart() : noCombatStart_;
}

bool PlayerHarvesting::StickHasInput() const {
    return input_ != nullptr && input_->InputExists();
}

bool PlayerHarvesting::InFullCombat() const {
    return combatPlugin_ != nullptr && combatPlugin_->IsInFullCombat();
}

void PlayerHarvesting::Update() {
    PlayerBehaviour* owner = ownerPlayer_.Get();
    // A dead player, disabled input or an engaged ultimate pauses everything below, including the
    // search timer. The target and the lists stay as they were.
    if (owner == nullptr || owner->IsDead() || input_ == nullptr || !input_->Enabled() ||
        (combatPlugin_ != nullptr && combatPlugin_->UltimateWeaponEngaged())) {
        return;
    }
    const engine::CharacterController* controller =
        movement_ != nullptr ? movement_->characterController.Get() : nullptr;
    // The controller is switched off while the player must not act, for instance during
    // PlayerBehaviour::PlaceAt, and harvesting waits for it to come back.
    if ((movement_ != nullptr && (controller == nullptr || !controller->Enabled())) ||
        !canAttack_) {
        return;
    }
    // The physics search runs at intervals, while turning and swinging below work on its last
    // result. Targets can die in between, which is why they are held as references that are tested
    // before use.
    if (findTargetTimer_ > 0.0F) {
        findTargetTimer_ -= engine::Time::DeltaTime();
    } else {
        findTargetTimer_ = FindTargetInterval;
        HarvestTargets found = GetTargetsInRange();
        // Both lists must be replaced before ProcessTargeting, which picks from them.
        targetsInRange_ = std::move(found.inFront);
        targetsAround_ = std::move(found.around);
        ProcessTargeting();
        ProcessFirstEncounterShine();
    }
    ProcessLookAtTarget();
    ProcessAnimationStates();
}

HarvestTargets PlayerHarvesting::GetTargetsInRange() {
    HarvestTargets found;
    const engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(GetWorld());
    if (physics == nullptr) {
        return found;
    }
    const engine::Vector3 position = ownerPlayer_->transform()->Position();
    const engine::Vector3 forward = ownerPlayer_->transform()->Forward();
    // Limited to the buffer's size, so the loop cannot read past the array whatever count the
    // query reports.
    const std::size_t count = std::min(
        physics->OverlapSphereNonAlloc(position, attackRange, collidersCache_), kColliderBuffer);
    for (std::size_t i = 0; i < count; ++i) {
        auto* target = collidersCache_[i]->gameObject()->GetComponent<Destructable>();
        // Characters can be destructible too but are left out here. The search through the list
        // drops repeats, because an object with several colliders is reported once for each of
        // them.
        if (target == nullptr || dynamic_cast<Character*>(target) != nullptr ||
            !target->CanBeDamaged() || !IsDestructibleReachable(*target) ||
            std::find(found.around.begin(), found.around.end(),
                      engine::Ref<Destructable>(target)) != found.around.end()) {
            continue;
        }
        found.around.emplace_back(target);
        // The front list is a subset of the surrounding one: a target behind the player is known
        // and can be turned toward, but DoHit does not strike it.
        if (IsInsideCone(position, forward, target->transform()->Position(), attackAngle)) {
            found.inFront.emplace_back(target);
        }
    }
    // A target that leaves the front list is forgotten, so when it comes back a too strong one can
    // be struck once more.
    std::erase_if(attackedTargets_, [&found](const engine::Ref<Destructable>& struck) {
        return std::find(found.inFront.begin(), found.inFront.end(), struck) == found.inFront.end();
    });
    // ChooseFrom takes the first match, so this order decides which target is picked.
    SortByLevelThenDistance(found.inFront, position);
    SortByLevelThenDistance(found.around, position);
    return found;
}

bool PlayerHarvesting::IsDestructibleReachable(const Destructable& target) const {
    if (movement_ == nullptr) {
        return false;
    }
    const engine::CharacterController* controller = movement_->characterController.Get();
    // The ray starts half the controller's height above the player's position, or at the position
    // itself when there is no controller.
    const float halfHeight = controller != nullptr ? controller->Height() / 2.0F : 0.0F;
    const engine::Vector3 origin =
        ownerPlayer_->transform()->Position() + engine::Vector3::up * halfHeight;
    const engine::Vector3 toTarget = target.TargetingOrigin() - origin;
    // The check ends at the target's origin or at the attack range, whichever is nearer: with a
    // range of 3 and an origin 5 away, just the first 3 are tested.
    const float distance = std::min(toTarget.Magnitude(), attackRange);
    engine::RaycastHit hit;
    const engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(GetWorld());
    // Anything in attackCheckMask met along the way makes the target unreachable, so the mask
    // should hold obstacles and not the targets themselves. Without a physics world nothing can
    // block.
    return physics == nullptr ||
           !physics->Raycast(origin, toTarget.Normalized(), hit, distance, attackCheckMask);
}

Destructable* PlayerHarvesting::ChooseFrom(const DestructableList& targets) const {
    // Ordered by level, so the first breakable one is the first one, when there is any.
    for (const engine::Ref<Destructable>& target : targets) {
        if (target && target->Level() <= CurrentWeaponLevel()) {
            return target.Get();
        }
    }
    // The list must not be empty, which ProcessTargeting checks before calling. With tool level 2
    // and targets of levels 3 and 5, none passes the loop and the first is returned, so Swing can
    // show the refused animation.
    return targets.front().Get();
}

void PlayerHarvesting::ProcessTargeting() {
    if (currentTarget_ && currentTarget_->IsDead()) {
        SetCurrentTarget(nullptr);
    }
    // Moving the stick takes priority over harvesting. The target is dropped even if it is still
    // in reach, and a new one is picked at a search after the stick is released.
    if (StickHasInput()) {
        SetCurrentTarget(nullptr);
        return;
    }
    if (targetsInRange_.empty() && targetsAround_.empty()) {
        SetCurrentTarget(nullptr);
        return;
    }
    // A target that left the search (out of reach, no longer damageable) is not kept: the
    // player would go on turning toward it.
    const bool targetAround = std::find(targetsAround_.begin(), targetsAround_.end(),
                                        currentTarget_) != targetsAround_.end();
    // Targets in front are chosen anew at each search, so the pick can change to a better one.
    // With none in front the current target is kept while it is still around, so the player
    // finishes turning toward it instead of wavering between several.
    if (!targetsInRange_.empty()) {
        SetCurrentTarget(ChooseFrom(targetsInRange_));
    } else if (!currentTarget_ || !targetAround) {
        SetCurrentTarget(ChooseFrom(targetsAround_));
    }
}

void PlayerHarvesting::ProcessLookAtTarget() {
    // Full combat leaves the facing alone. In lesser combat the player still turns, provided there
    // is a harvest target.
    if (combatPlugin_ != nullptr &&
        (combatPlugin_->IsInFullCombat() ||
         (combatState_ != nullptr && combatState_->InCombat() && !currentTarget_))) {
        return;
    }
    PlayerLookPoint* point = lookPoint.Get();
    if (point == nullptr) {
        return;
    }
    // Placed anew: as a child of the player it turned with the walk since its own frame step.
    point->Follow();
    engine::Transform& player = *ownerPlayer_->transform();
    // The height difference is removed so that the player turns about the vertical axis and does
    // not tilt toward a higher or lower point.
    const engine::Vector3 toPoint = engine::Vector3::ProjectOnPlane(
        point->transform()->Position() - player.Position(), engine::Vector3::up);
    // With the point directly above or below there is no direction left to look in.
    if (toPoint.SqrMagnitude() < 1e-6F) {
        return;
    }
    // Turns by at most the speed times the frame time, so the pace does not depend on the frame
    // rate: a speed of 360 and a frame of 0.02 seconds allow 7.2.
    player.SetRotation(engine::Quaternion::RotateTowards(
        player.Rotation(), engine::Quaternion::LookRotation(toPoint),
        engine::Time::DeltaTime() * rotationToTargetSpeed));
}

void PlayerHarvesting::ProcessAnimationStates() {
    if (StickHasInput()) {
        blockHarvesting_ = false;
        SetIsHarvesting(false);
        return;
    }
    // A swing in progress is left to finish, and a refused one is held here so it does not restart
    // each frame. Full combat breaks off both.
    if (blockHarvesting_) {
        if (InFullCombat()) {
            blockHarvesting_ = false;
            SetIsHarvesting(false);
        }
        return;
    }
    if (Destructable* target = currentTarget_.Get()) {
        if (!InFullCombat()) {
            Swing(*target);
        }
        return;
    }
    SetIsHarvesting(false);
}

void PlayerHarvesting::Swing(Destructable& target) {
    const bool can = CanAttackTarget(target);
    // Set before the animation starts, so that an end callback arriving early is not overwritten.
    blockHarvesting_ = true;
    SetIsHarvesting(true);
    if (animation_ == nullptr) {
        return;
    }
    // A refused swing ends the run but stays blocked, so it shows once until something changes.
    animation_->PlaySingleAnimation(
        can ? hitClip : cantHitClip,
        [this, can] {
            if (can) {
                // Lifting the block lets the next Update swing again at a remaining target. The
                // harvesting state stays on in between, so a series of swings counts as one run.
                blockHarvesting_ = false;
            } else {
                SetIsHarvesting(false);
            }
        },
        false, GetFinalSpeed());
}

void PlayerHarvesting::DoHit() {
    // The hit event can arrive after the player has begun to walk away, and such a swing deals
    // nothing.
    if (StickHasInput() || !ownerPlayer_) {
        return;
    }
    const int toolLevel = CurrentWeaponLevel();
    // Decides how targets that are too strong are treated. With tool level 2 and targets of levels
    // 1 and 4, the level 4 one is ignored. Standing alone, it takes one hit and is then skipped
    // for as long as attackedTargets_ remembers it.
    const bool anyBreakable =
        std::any_of(targetsInRange_.begin(), targetsInRange_.end(),
                    [toolLevel](const engine::Ref<Destructable>& target) {
                        return target && target->Alive() && target->Level() <= toolLevel;
                    });
    const bool instantKill = DebugDialog::InstantResourceKill();
    // Copied: a struck target may leave the lists while it dies.
    const DestructableList targets = targetsInRange_;
    for (const engine::Ref<Destructable>& ref : targets) {
        Destructable* target = ref.Get();
        if (target == nullptr) {
            continue;
        }
        const bool tooStrong = target->Level() > toolLevel;
        if (tooStrong && anyBreakable) {
            continue;
        }
        const bool struckBefore = std::find(attackedTargets_.begin(), attackedTargets_.end(),
                                            ref) != attackedTargets_.end();
        // Breakable targets are recorded too but are struck on every swing. The record holds back
        // just those that are too strong.
        if (!struckBefore) {
            attackedTargets_.push_back(ref);
        } else if (tooStrong) {
            continue;
        }
        const int damage =
            instantKill ? target->CurrentHealth() : engine::Mathf::RoundToInt(GetDamage());
        target->GetHarvestingHit(*ownerPlayer_, HarvestingHitInfo{toolLevel, damage});
    }
    if (!targets.empty()) {
        // Outside the loop, so a swing that reaches several targets vibrates once.
        hitHaptic_.Play();
    }
}

// Breakable resources flash once as the player first comes near them.
void PlayerHarvesting::ProcessFirstEncounterShine() {
    if (mapTypeProvider_->MapType() == MapType::Expedition ||
        !configsService_->RemoteGameConfig().allowBreakableNoticeShine || InFullCombat()) {
        return;
    }
    // Uses the surrounding list, so resources beside or behind the player are noticed as well.
    notice_.Refresh(targetsAround_, CurrentWeaponLevel(), engine::Time::TimeSinceStart());
}

void PlayerHarvesting::RefreshDamageBoostEffect() {
    if (effects_ == nullptr) {
        return;
    }
    const std::optional<bool> boost = boostsService_->DamageBoostEnabled();
    // An unset boost state hides the effect, the same reading as in GetDamage, so what is shown
    // matches the damage dealt.
    effects_->SetDamageBoostVfxEnabled(boost.value_or(false));
    if (boost.value_or(false) && !x3PowerUp_.empty()) {
        sounds_->Play2D(x3PowerUp_);
    }
}

}  // namespace game
