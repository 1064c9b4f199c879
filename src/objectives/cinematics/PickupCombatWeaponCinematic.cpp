/*
 * Runs a scripted first fight as a chain of callbacks and routines. Once the weapon is initialized
 * and the scene and objectives are ready, the crate and a hidden pooled enemy are prepared. The
 * pickup then leads through the pickup clip and the reload clip to the Encounter routine, which
 * brings the enemy out and hands control back. Progress is kept in a few flags, which Update reads
 * to shake the crate before the pickup and to turn the player after it. Quitting between the
 * pickup and the kill undoes the stored pickup.
 */
#include "objectives/cinematics/PickupCombatWeaponCinematic.h"

#include <algorithm>
#include <string>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ICombat.h"
#include "combat/enemies/EnemyReadiness.h"
#include "combat/enemies/IEnemyFacade.h"
#include "economy/loot/LootCombatWeapon.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/ui/RateUpDialogKind.h"
#include "foundation/frame/FocusListener.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/scenes/Scene.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "objectives/cinematics/Cinematic.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "player/behaviour/PlayerAnimation.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/combat/CombatWeaponView.h"
#include "player/combat/PlayerCombat.h"
#include "ui/input/IInputService.h"
#include "world/destructibles/ResourceBehaviour.h"
#include "world/services/IWorldObjectsSaveService.h"

namespace game {
namespace {

const std::string kTag = "[PickupCombatWeaponCinematic] ";
// A marker rather than a time. It is assigned and compared as this same constant, so the
// floating-point equality test in Update is exact.
constexpr double kNoMoreShakes = -1.0;
// Out of sight until the crate breaks.
const engine::Vector3 kWaitingPlace{0.0F, 0.0F, 500.0F};

// Passes a missing player on as null, so callers need a single check for no player and no combat
// plugin.
PlayerCombat* CombatOf(PlayerBehaviour* player) {
    return player != nullptr ? player->GetPlugin<PlayerCombat>() : nullptr;
}

}  // namespace

// Ties each tunable field to its schema name. A field added to the header is not part of the
// schema until it is listed here.
void PickupCombatWeaponCinematic::Describe(engine::Schema<PickupCombatWeaponCinematic>& s) {
    using C = PickupCombatWeaponCinematic;
    s.Field("lootCombatWeapon", &C::lootCombatWeapon);
    s.Field("enemySpawnPosition", &C::enemySpawnPosition);
    s.Field("enemyType", &C::enemyType);
    s.Field("cinematic", &C::cinematic);
    s.Field("enableCinematicFade", &C::enableCinematicFade);
    s.Field("matchMainCameraPosition", &C::matchMainCameraPosition);
    s.Field("crateResource", &C::crateResource);
    s.Field("zombieCrateMeshFilter", &C::zombieCrateMeshFilter);
    s.Field("damagedZombieCrateMesh", &C::damagedZombieCrateMesh);
    s.Field("undamagedZombieCrateMesh", &C::undamagedZombieCrateMesh);
    s.Field("crateBreakVfx", &C::crateBreakVfx);
    s.Field("crateShakeClip", &C::crateShakeClip);
    s.Field("crateBreakClip", &C::crateBreakClip);
    s.Field("playerAnimationOnPickup", &C::playerAnimationOnPickup);
    s.Field("playerAnimationReload", &C::playerAnimationReload);
    s.Field("enemyPopOutAnimation", &C::enemyPopOutAnimation);
}

void PickupCombatWeaponCinematic::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &PickupCombatWeaponCinematic::Construct);
}

void PickupCombatWeaponCinematic::Construct(
    ICinematicsService& cinematics, IObjectiveSystem& objectives, ISaveDataService& saves,
    IWorldObjectsSaveService& worldObjects, IInventory& inventory, IUIManager& uiManager,
    ISounds& sounds, IPlayerGameplayFacade& playerGameplay, IEnemyFacade& enemies,
    ICoroutineRunner& coroutines, IInputService& input, const RateUpDialogKind& rateUpDialog) {
    cinematics_ = &cinematics;
    objectives_ = &objectives;
    saves_ = &saves;
    worldObjects_ = &worldObjects;
    inventory_ = &inventory;
    uiManager_ = &uiManager;
    sounds_ = &sounds;
    playerGameplay_ = &playerGameplay;
    enemies_ = &enemies;
    coroutines_ = &coroutines;
    input_ = &input;
    rateUpDialog_ = &rateUpDialog;
    // Preparation hangs on the weapon's own initialization event, so without a weapon nothing
    // later in the chain starts.
    if (LootCombatWeapon* weapon = lootCombatWeapon.Get()) {
        weaponInitialized_ =
            engine::ScopedSubscription(weapon->OnInitialized(), [this] { OnWeaponInitialized(); });
    } else {
        engine::log::Error(kTag + gameObject()->Name() + " has no weapon; the fight never starts");
    }
    quit_ = engine::ScopedSubscription(FocusListener::OnApplicationQuitEvent(),
                                       [this] { RollBackOnQuit(); });
}

// These callbacks capture this, so they are dropped before the component goes away. Encounter runs
// on the shared runner and has to be stopped explicitly; the runner is null if injection never
// happened.
void PickupCombatWeaponCinematic::OnDestroy() {
    quit_.Reset();
    playerDamaged_.Reset();
    zombieDeath_.Reset();
    playerRespawn_.Reset();
    if (!encounter_.Empty() && coroutines_ != nullptr) {
        coroutines_->Stop(encounter_);
    }
}

void PickupCombatWeaponCinematic::OnWeaponInitialized() {
    StartRoutine(StartWhenReady());
}

// Decides from the stored objectives whether the fight is already over or still has to be set up.
// The objective answers are read only after the system reports itself initialized.
engine::Routine PickupCombatWeaponCinematic::StartWhenReady() {
    co_yield engine::WaitUntil([] { return Scene::IsReady(); });
    co_yield engine::WaitUntil([this] { return objectives_->Initialized(); });
    // Looked up after both waits, because the weapon may have been destroyed during them.
    LootCombatWeapon* weapon = lootCombatWeapon.Get();
    if (weapon == nullptr) {
        co_return;
    }
    weaponPickedUp_ = engine::ScopedSubscription(weapon->OnPickup(), [this] { OnPickup(); });
    // Both objectives done means the fight is over: the crate shows its damaged mesh and the
    // progress flags go straight to their end state. With only the first done, the weapon is
    // visible and the fight is prepared. Without the first, the fight is prepared too but the
    // weapon starts hidden.
    const bool shown = objectives_->IsObjectiveCompleted(kWeaponShownObjective);
    if (shown && objectives_->IsObjectiveCompleted(kTutorialObjective)) {
        ShowCrateMesh(damagedZombieCrateMesh);
        // Setting the picked-up and killed flags together also keeps RollBackOnQuit from undoing a
        // fight finished in an earlier session.
        weaponIsPickedUp_ = true;
        zombieAppeared_ = true;
        isZombieKilled_ = true;
        co_return;
    }
    PrepareEncounter();
    if (!shown) {
        weapon->gameObject()->SetActive(false);
        ShowWeaponWhenItsObjectiveCompletes(*weapon);
    }
    // Update does nothing before this point, and in the finished case above it is never reached,
    // so the crate does not shake.
    started_ = true;
    // A respawn before the encounter prepares a new zombie; Encounter drops this subscription when
    // it begins.
    playerRespawn_ = engine::ScopedSubscription(playerGameplay_->Combat().OnPlayerRespawn(),
                                                [this] { StartRoutine(PrepareZombie()); });
}

// The weapon hidden at the start comes out once its objective is done during play.
void PickupCombatWeaponCinematic::ShowWeaponWhenItsObjectiveCompletes(LootCombatWeapon& weapon) {
    weaponShown_ = engine::ScopedSubscription(
        objectives_->OnObjectiveCompleted(), [this, &weapon](Objective& objective) {
            // The weapon is held by reference, so it is compared with the live Ref first. Once the
            // weapon is destroyed the Ref no longer yields it and the reference is not touched.
            if (objective.id == kWeaponShownObjective && !weaponIsPickedUp_ &&
                lootCombatWeapon.Get() == &weapon) {
                weapon.gameObject()->SetActive(true);
            }
        });
}

void PickupCombatWeaponCinematic::PrepareEncounter() {
    if (weaponIsPickedUp_) {
        return;
    }
    ShowCrateMesh(undamagedZombieCrateMesh);
    StartRoutine(PrepareZombie());
}

// Takes an enemy from the pool at the current global level and parks it, inactive and not ready,
// until Encounter needs it. It runs at setup and again on a respawn, so the subscriptions below
// must cope with a second pass.
engine::Routine PickupCombatWeaponCinematic::PrepareZombie() {
    const engine::Task<ActorEnemy*> taken =
        enemies_->Pool().TakeEnemy(enemyType, enemies_->GlobalLevel(), kWaitingPlace, {});
    co_yield taken;
    // A task that ended without completing is treated like an empty result: it is logged and no
    // zombie is set.
    ActorEnemy* enemy = taken.IsCompleted() ? taken.Result() : nullptr;
    if (enemy == nullptr) {
        engine::log::Error(kTag + gameObject()->Name() + ": the pool gave no zombie");
        co_return;
    }
    spawnedEnemy_ = enemy;
    enemy->gameObject()->SetName(enemy->gameObject()->Name() + " Cinematic Enemy");
    // Readiness is switched off as well as the object, because Encounter activates the object 0.75
    // seconds before it lets the enemy fight.
    enemy->autoEnableBehavior = false;
    SetEnemyReady(*enemy, false);
    enemy->gameObject()->SetActive(false);
    if (IActorHealth* health = enemy->Health()) {
        // Assigning replaces the earlier subscription, so only the death of the newest zombie
        // counts as the kill.
        zombieDeath_ = engine::ScopedSubscription(
            health->OnDeath(), [this](ActorView*, const DamageArgs&) { OnZombieKilled(); });
    }
    // The player is subscribed to once even if the zombie is prepared again. With no player yet
    // the flag stays false, and the next pass tries again.
    if (!guardingPlayer_) {
        if (IDamageable* player = playerGameplay_->GetPlayer()) {
            guardingPlayer_ = true;
            playerDamaged_ = engine::ScopedSubscription(
                player->OnDamageTaken(), [this](const DamageArgs&) { OnPlayerDamaged(); });
        }
    }
}

// Starts the cinematic and the player's pickup clip side by side. Input is switched off here and
// comes back at the end of Encounter.
void PickupCombatWeaponCinematic::OnPickup() {
    if (matchMainCameraPosition && cinematic) {
        ICameraBehaviour* camera = ICameraBehaviour::Instance();
        const auto& animations = cinematic->AnimationsToPlay();
        if (camera != nullptr && !animations.empty() && animations.front()) {
            // Only the first animation's position is matched to the camera, not its rotation. It
            // must be done before Play so that the cinematic starts from there.
            animations.front()->transform()->SetPosition(camera->Rig().Position());
        }
    }
    cinematics_->Play(cinematic.Get(), {}, enableCinematicFade);
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    if (playerAnimationOnPickup.Get() == nullptr) {
        engine::log::Warning(kTag + gameObject()->Name() +
                             " has no pickup clip; only the cinematic plays");
        return;
    }
    PlayerCombat* combat = CombatOf(player);
    auto* animation = player != nullptr ? player->GetPlugin<PlayerAnimation>() : nullptr;
    // Checked before combat and input are touched, so leaving here changes neither.
    if (combat == nullptr || animation == nullptr) {
        engine::log::Error(kTag + "no player to take up the weapon");
        return;
    }
    combat->TriggerInstantCombat();
    combat->ToggleCombat(false);
    input_->Toggle(false);
    engine::ClipTransition pickup;
    pickup.clip = playerAnimationOnPickup;
    // The end callback carries the sequence on: pickup clip, then OnPickupAnimationEnded, then the
    // reload clip, then OnReloadEnded.
    animation->PlaySingleAnimation(
        pickup, [this] { OnPickupAnimationEnded(); }, true, 0.0F);
    if (CombatWeaponView* view = combat->weaponView.Get()) {
        view->ToggleWeaponVisual(true);
    }
}

void PickupCombatWeaponCinematic::OnPickupAnimationEnded() {
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    auto* animation = player != nullptr ? player->GetPlugin<PlayerAnimation>() : nullptr;
    // A missing reload clip or animation plugin skips the reload but not the fight, which starts
    // at once.
    if (animation == nullptr || playerAnimationReload.Get() == nullptr) {
        OnReloadEnded();
        return;
    }
    engine::ClipTransition reload;
    reload.clip = playerAnimationReload;
    animation->PlaySingleAnimation(
        reload, [this] { OnReloadEnded(); }, true, 0.0F);
}

// Puts the player into forced combat and starts the encounter. The forced state lasts until
// Encounter clears it about a second later.
void PickupCombatWeaponCinematic::OnReloadEnded() {
    if (PlayerCombat* combat = CombatOf(PlayerBehaviour::Instance())) {
        combat->SetForcedCombat(true);
        combat->ToggleCombat(true);
        // From here Update stops shaking the crate and starts turning the player, and a quit is
        // rolled back until the zombie dies.
        weaponIsPickedUp_ = true;
        combat->StartCombat();
    } else {
        weaponIsPickedUp_ = true;
    }
    encounter_ = coroutines_->StartCoroutine(Encounter(), true);
}

// Timeline from the end of the reload: at 0 s the pop-out clip is played, at 0.3 s the zombie
// appears and the crate breaks, and at 1.05 s (0.3 + 0.75) the zombie may fight and input returns.
engine::Routine PickupCombatWeaponCinematic::Encounter() {
    // The routine belongs to the shared runner, so after each delay this reference is tested
    // before any member is used.
    const engine::Ref<PickupCombatWeaponCinematic> self(this);
    // No replacement zombie may be prepared once the encounter is under way.
    playerRespawn_.Reset();
    nextShakeTime_ = kNoMoreShakes;
    // A local reference keeps the whole routine on the same enemy; it is tested again after each
    // delay because the enemy may be gone.
    engine::Ref<ActorEnemy> zombie = spawnedEnemy_;
    if (zombie && zombie->Animations() != nullptr && enemyPopOutAnimation.Get() != nullptr) {
        engine::ClipTransition popOut;
        popOut.clip = enemyPopOutAnimation;
        zombie->Animations()->PlayAnimation(popOut, AnimationPlayMode::Default, {});
    }
    co_yield engine::Delay(kBreakDelay);
    if (!self) {
        co_return;
    }
    if (zombie) {
        zombie->gameObject()->SetActive(true);
        if (const engine::Transform* at = enemySpawnPosition.Get()) {
            zombie->transform()->SetPosition(at->Position());
            zombie->transform()->SetForward(at->Forward());
        }
    } else {
        engine::log::Error(kTag + gameObject()->Name() + ": no zombie to come out of the crate");
    }
    if (engine::ParticleSystem* vfx = crateBreakVfx.Get()) {
        vfx->Play(true);
    }
    if (!sounds_->Events().enemyAmbushCrateBreak.empty()) {
        sounds_->Play2D(sounds_->Events().enemyAmbushCrateBreak);
    }
    PlayOnCrate(crateBreakClip);
    ShowCrateMesh(damagedZombieCrateMesh);
    co_yield engine::Delay(kFightDelay);
    if (!self) {
        co_return;
    }
    if (zombie) {
        SetEnemyReady(*zombie, true);
        // Pointing the zombie at the player comes after it is made ready.
        if (zombie->Combat() != nullptr) {
            zombie->Combat()->Notify(playerGameplay_->GetPlayer());
        }
    }
    if (PlayerCombat* combat = CombatOf(PlayerBehaviour::Instance())) {
        combat->SetForcedCombat(false);
    }
    // Outside the zombie checks on purpose of order: input returns even when there is no zombie or
    // no player combat.
    input_->Toggle(true);
    // Ends the forced turning towards the zombie in Update.
    zombieAppeared_ = true;
}

// Runs after each hit on the player. If a hit takes health from 3 to 0, then 0 < 1 and one point
// is healed; at exactly 1 nothing is added.
void PickupCombatWeaponCinematic::OnPlayerDamaged() {
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    if (player != nullptr && player->CurrentHealth() < FIRST_FIGHT_MIN_PLAYER_HEALTH) {
        player->Heal(1);
    }
}

void PickupCombatWeaponCinematic::OnZombieKilled() {
    if (ActorEnemy* zombie = spawnedEnemy_.Get()) {
        // Gives the pooled enemy back the setting that PrepareZombie switched off.
        zombie->autoEnableBehavior = true;
    }
    zombieDeath_.Reset();
    // The guard ends with the fight, so later hits are no longer healed by this component.
    playerDamaged_.Reset();
    guardingPlayer_ = false;
    isZombieKilled_ = true;
    // The callback may fire after this component is destroyed, so it holds a Ref and does nothing
    // once that is empty.
    coroutines_->Delay(kRateUpDelay, [self = engine::Ref<PickupCombatWeaponCinematic>(this)] {
        if (self) {
            self->OpenRateUpOnce();
        }
    });
}

// The flag lives in the current map's save data, so each map has its own. It is set only after the
// dialog has been requested; if the dialog type is missing, it stays false and a later call can
// still open it.
void PickupCombatWeaponCinematic::OpenRateUpOnce() {
    MapSaveData& map = saves_->GetCurrentMapData();
    if (map.rateUpPopupShowed) {
        return;
    }
    if (!rateUpDialog_->type) {
        engine::log::Error(kTag + "the scene has no rating dialog");
        return;
    }
    uiManager_->OpenDialogAsync(*rateUpDialog_->type, {}).Forget();
    map.rateUpPopupShowed = true;
}

// The auto save's quit pass has already stored the pickup, so the records changed here are
// written here as well.
void PickupCombatWeaponCinematic::RollBackOnQuit() {
    // Only the stretch between the pickup and the kill is undone. Before it there is nothing to
    // take back, and after it the result stands.
    if (!weaponIsPickedUp_ || isZombieKilled_) {
        return;
    }
    const auto inventory = saves_->LoadData<InventorySaveData>();
    const NullableText weaponItem = inventory->playerEquipmentData.equippedCombatWeaponItem;
    // The equipped weapon may be unset or blank; then only the world object and the objective are
    // rolled back.
    if (weaponItem && !weaponItem->empty()) {
        inventory_->RemoveItem(*weaponItem, kQuitSource);
    }
    if (LootCombatWeapon* weapon = lootCombatWeapon.Get()) {
        // Takes the weapon's id off the list of destroyed objects, so the records no longer count
        // it as taken.
        worldObjects_->RemoveFromDestroyedResources(weapon->GetGuid());
    }
    // Every occurrence of the tutorial objective is removed: a, tutorial, b becomes a, b. The
    // weapon-shown objective stays, which is the pair StartWhenReady reads as a visible weapon
    // with the fight still ahead.
    std::vector<std::string>& completed = saves_->GetCurrentMapData().completedObjectives;
    completed.erase(std::remove(completed.begin(), completed.end(), kTutorialObjective),
                    completed.end());
    // The writes come last, after the item, world object and objective changes are all made.
    saves_->SaveData(saves_->LoadData<InventorySaveData>());
    saves_->SaveData(saves_->LoadData<GameSaveDataV2>());
}

void PickupCombatWeaponCinematic::Update() {
    if (!started_) {
        return;
    }
    // The next shake is counted from the current time, not from the missed due time. If one due at
    // 10.0 s runs at 10.2 s, the next is due at 11.7 s, so a long frame causes no burst of shakes.
    if (!weaponIsPickedUp_ && nextShakeTime_ != kNoMoreShakes &&
        engine::Time::TimeSinceStart() >= nextShakeTime_) {
        Shake();
        nextShakeTime_ = engine::Time::TimeSinceStart() + kShakeInterval;
    }
    // Runs every frame from the end of the reload until Encounter hands control back.
    if (weaponIsPickedUp_ && !zombieAppeared_) {
        if (PlayerBehaviour* player = PlayerBehaviour::Instance()) {
            TurnPlayerToZombie(*player);
        }
    }
}

void PickupCombatWeaponCinematic::Shake() {
    if (crateShakeClip.empty()) {
        return;
    }
    // The upper bound is taken as exclusive: with three clips, pick must be 0, 1 or 2 to stay
    // inside the list.
    const int pick = engine::Random::Range(0, static_cast<int>(crateShakeClip.size()));
    PlayOnCrate(crateShakeClip[static_cast<std::size_t>(pick)]);
}

// Turns the player by a limited step towards the zombie, so repeated calls give a smooth turn
// instead of a snap.
void PickupCombatWeaponCinematic::TurnPlayerToZombie(PlayerBehaviour& player) {
    ActorEnemy* zombie = spawnedEnemy_.Get();
    if (zombie == nullptr) {
        return;
    }
    // Aims at the root of the animated model when there is one, and at the enemy's own transform
    // otherwise.
    const engine::Transform* model =
        zombie->Animations() != nullptr && zombie->Animations()->Root() != nullptr
            ? zombie->Animations()->Root()
            : zombie->transform();
    engine::Vector3 toZombie = model->Position() - player.transform()->Position();
    // Dropping the height difference keeps the player upright; only the heading changes.
    toZombie.y = 0.0F;
    // Closer than 0.0001 units on the ground (its square is 1e-8) there is no usable direction to
    // normalize.
    if (toZombie.SqrMagnitude() < 1e-8F) {
        return;
    }
    const engine::Quaternion target = engine::Quaternion::LookRotation(toZombie.Normalized());
    // At 300 degrees per second, a 0.02 s frame turns at most 6 degrees and a half turn takes 0.6
    // s.
    player.transform()->SetRotation(engine::Quaternion::RotateTowards(
        player.transform()->Rotation(), target, kTurnDegreesPerSecond * engine::Time::DeltaTime()));
}

void PickupCombatWeaponCinematic::ShowCrateMesh(const engine::AssetRef<engine::Mesh>& mesh) {
    if (engine::MeshRenderer* renderer = zombieCrateMeshFilter.Get()) {
        renderer->SetSharedMesh(mesh.Shared());
    }
}

// Clips are optional: without a crate, its animation player or the clip, the call does nothing and
// logs nothing.
void PickupCombatWeaponCinematic::PlayOnCrate(const engine::AssetRef<engine::AnimationClip>& clip) {
    ResourceBehaviour* crate = crateResource.Get();
    engine::AnimationPlayer* player = crate != nullptr ? crate->animancer.Get() : nullptr;
    if (player == nullptr || clip.Get() == nullptr) {
        return;
    }
    engine::ClipTransition transition;
    transition.clip = clip;
    player->Play(transition);
}

}  // namespace game
