/*
 * Declares the scene component behind the first fight, with the scene references and clips it is
 * set up with, the timings of the sequence and the state it keeps. Services arrive through
 * Construct as plain pointers that the component does not own. A set of flags records how far the
 * fight has come, and the read-only accessors expose part of that progress. Subscriptions and the
 * routine handle are members, so that each step can end the callbacks of the one before it.
 */
#pragma once

#include <string>
#include <vector>

#include "config/balance/EnemyType.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class ActorEnemy;
class Cinematic;
class ICinematicsService;
class ICoroutineRunner;
class IEnemyFacade;
class IInputService;
class IInventory;
class IObjectiveSystem;
class IPlayerGameplayFacade;
class ISaveDataService;
class ISounds;
class IUIManager;
class IWorldObjectsSaveService;
class LootCombatWeapon;
class PlayerBehaviour;
class ResourceBehaviour;
struct DamageArgs;
struct RateUpDialogKind;

// The first fight: a combat weapon lies by a shaking crate; taking it plays a cinematic and the
// player's pickup and reload, then a zombie bursts out of the crate and the player, who cannot
// die in it, fights it. Three seconds after the kill the rating dialog opens once per map. A
// quit in the middle of the fight takes the pickup back out of the stored records.
class PickupCombatWeaponCinematic : public engine::Component, public engine::IInjectable {
public:
    // A hit that leaves the player's health below this is answered with a heal of one point.
    static constexpr int FIRST_FIGHT_MIN_PLAYER_HEALTH = 1;
    // Seconds from one crate shake to the next, counted from when the last one ran.
    static constexpr float kShakeInterval = 1.5F;
    // Seconds from the start of the encounter to the crate breaking.
    static constexpr float kBreakDelay = 0.3F;
    // Counted after kBreakDelay, so the zombie becomes ready 0.3 + 0.75 = 1.05 seconds into the
    // encounter.
    static constexpr float kFightDelay = 0.75F;
    static constexpr float kRateUpDelay = 3.0F;
    static constexpr float kTurnDegreesPerSecond = 300.0F;
    // Completed: the weapon shows. Completed with the tutorial objective too: the fight is over.
    static constexpr const char* kWeaponShownObjective = "60665310-e8f4-4f08-922d-44826cdc7c80";
    // Taken out of the completed list again when the game quits in mid-fight.
    static constexpr const char* kTutorialObjective = "91cb9138-c752-41df-896a-e96e8b8894c6";
    static constexpr const char* kQuitSource =
        "application_quit_in_cinematicpickup_combat_weapon_cinematic";

    // The whole sequence is started by this weapon's events; without it an error is logged and no
    // fight is set up.
    engine::Ref<LootCombatWeapon> lootCombatWeapon;
    engine::Ref<engine::Transform> enemySpawnPosition;
    EnemyType enemyType = EnemyType::Walker;
    engine::Ref<Cinematic> cinematic;
    bool enableCinematicFade = true;
    // When set, the first of the cinematic's animations is moved to the main camera's position
    // before the play.
    bool matchMainCameraPosition = false;
    engine::Ref<ResourceBehaviour> crateResource;
    engine::Ref<engine::MeshRenderer> zombieCrateMeshFilter;
    engine::AssetRef<engine::Mesh> damagedZombieCrateMesh;
    engine::AssetRef<engine::Mesh> undamagedZombieCrateMesh;
    engine::Ref<engine::ParticleSystem> crateBreakVfx;
    // One entry is picked at random for each shake; an empty list means the crate does not shake.
    std::vector<engine::AssetRef<engine::AnimationClip>> crateShakeClip;
    engine::AssetRef<engine::AnimationClip> crateBreakClip;
    // Without this clip the pickup plays the cinematic only and does not go on to the reload and
    // the encounter.
    engine::AssetRef<engine::AnimationClip> playerAnimationOnPickup;
    // Optional: when unset, the encounter begins right after the pickup clip.
    engine::AssetRef<engine::AnimationClip> playerAnimationReload;
    engine::AssetRef<engine::AnimationClip> enemyPopOutAnimation;

    static void Describe(engine::Schema<PickupCombatWeaponCinematic>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICinematicsService& cinematics, IObjectiveSystem& objectives,
                   ISaveDataService& saves, IWorldObjectsSaveService& worldObjects,
                   IInventory& inventory, IUIManager& uiManager, ISounds& sounds,
                   IPlayerGameplayFacade& playerGameplay, IEnemyFacade& enemies,
                   ICoroutineRunner& coroutines, IInputService& input,
                   const RateUpDialogKind& rateUpDialog);

    // Becomes true when the reload step ends, not at the moment the weapon is touched.
    bool WeaponIsPickedUp() const { return weaponIsPickedUp_; }
    // Becomes true at the end of the encounter, 0.75 seconds after the zombie is made visible.
    bool ZombieAppeared() const { return zombieAppeared_; }
    bool IsZombieKilled() const { return isZombieKilled_; }
    // Null until the pool has delivered a zombie, and again once that enemy is gone.
    ActorEnemy* SpawnedEnemy() const { return spawnedEnemy_.Get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnWeaponInitialized();
    void ShowWeaponWhenItsObjectiveCompletes(LootCombatWeapon& weapon);
    engine::Routine StartWhenReady();
    void PrepareEncounter();
    engine::Routine PrepareZombie();
    void OnPickup();
    void OnPickupAnimationEnded();
    void OnReloadEnded();
    engine::Routine Encounter();
    void OnPlayerDamaged();
    void OnZombieKilled();
    void OpenRateUpOnce();
    void RollBackOnQuit();
    void Shake();
    void TurnPlayerToZombie(PlayerBehaviour& player);
    void ShowCrateMesh(const engine::AssetRef<engine::Mesh>& mesh);
    void PlayOnCrate(const engine::AssetRef<engine::AnimationClip>& clip);

    ICinematicsService* cinematics_ = nullptr;
    IObjectiveSystem* objectives_ = nullptr;
    ISaveDataService* saves_ = nullptr;
    IWorldObjectsSaveService* worldObjects_ = nullptr;
    IInventory* inventory_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    ISounds* sounds_ = nullptr;
    IPlayerGameplayFacade* playerGameplay_ = nullptr;
    IEnemyFacade* enemies_ = nullptr;
    ICoroutineRunner* coroutines_ = nullptr;
    IInputService* input_ = nullptr;
    const RateUpDialogKind* rateUpDialog_ = nullptr;

    // The pool supplies this enemy; a respawn before the encounter replaces it with a newly taken
    // one.
    engine::Ref<ActorEnemy> spawnedEnemy_;
    // Starts at 0, so the first Update after started_ is set shakes the crate at once.
    double nextShakeTime_ = 0.0;
    // Stays false when the fight was already finished on load, which keeps Update idle.
    bool started_ = false;
    bool weaponIsPickedUp_ = false;
    bool zombieAppeared_ = false;
    bool isZombieKilled_ = false;
    // True while playerDamaged_ is subscribed, so preparing a second zombie does not subscribe
    // again.
    bool guardingPlayer_ = false;
    // Kept because the shared runner, not this component, runs the encounter; OnDestroy stops it
    // through this handle.
    engine::RoutineHandle encounter_;
    engine::ScopedSubscription weaponInitialized_;
    engine::ScopedSubscription weaponPickedUp_;
    engine::ScopedSubscription weaponShown_;
    engine::ScopedSubscription playerRespawn_;
    engine::ScopedSubscription playerDamaged_;
    engine::ScopedSubscription zombieDeath_;
    engine::ScopedSubscription quit_;
};

}  // namespace game
