/*
 * Plays a scripted invasion once an objective is completed: input goes off, the camera pans, the
 * doors burst and zombies spawn at fixed points. It starts from the completion event, or from
 * OnEnable when the objective was completed earlier but the checkpoint is still open, with a
 * separate set of delays for each case. The Invasion routine drives the sequence and completes the
 * checkpoint at its end. The running_ flag blocks a second start and tells EndCutShort whether
 * there is interface and input state to give back.
 */
#include "objectives/cinematics/AirportTerminalInvasionCinematic.h"

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/IActorSkin.h"
#include "combat/enemies/IEnemyFacade.h"
#include "config/IConfigsService.h"
#include "config/records/EnemyConfigs.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "objectives/reactions/SceneObjects.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "ui/input/IInputService.h"
#include "ui/input/JoystickDialog.h"

namespace game {
namespace {

// Below this distance the player and a spawn point count as one spot, since a vector of almost no
// length has no usable direction.
constexpr float kSameSpot = 0.00001f;

// The delays are whole milliseconds, while engine::Delay takes seconds. The cast comes before the
// division: 1500 gives 1.5, where integer division would give 1.
double Seconds(int milliseconds) {
    return static_cast<double>(milliseconds) / 1000.0;
}

}  // namespace

void AirportTerminalInvasionCinematic::Describe(
    engine::Schema<AirportTerminalInvasionCinematic>& s) {
    using C = AirportTerminalInvasionCinematic;
    s.Field("onObjectiveComplete", &C::onObjectiveComplete);
    s.Field("objectsToDisableAfter", &C::objectsToDisableAfter);
    s.Field("objectsToEnableAfter", &C::objectsToEnableAfter);
    s.Field("regularInitialDelay", &C::regularInitialDelay);
    s.Field("regularCameraPanDelay", &C::regularCameraPanDelay);
    s.Field("regularFinishingDelay", &C::regularFinishingDelay);
    s.Field("onGameStartInitialDelay", &C::onGameStartInitialDelay);
    s.Field("onGameStartCameraPanDelay", &C::onGameStartCameraPanDelay);
    s.Field("onGameStartFinishingDelay", &C::onGameStartFinishingDelay);
    s.Field("followTarget", &C::followTarget);
    s.Field("config", &C::config);
    s.Field("doors", &C::doors);
    s.Field("doorsAnimationPlayer", &C::doorsAnimationPlayer);
    s.Field("invasionClip", &C::invasionClip);
    s.Field("tankRenderer", &C::tankRenderer);
    s.Field("tankTexture", &C::tankTexture);
    s.Field("walkerSpawnPoints", &C::walkerSpawnPoints);
    s.Field("tanksSpawnPoints", &C::tanksSpawnPoints);
    s.Field("walkerVariationIndex", &C::walkerVariationIndex);
    s.Field("walkerVariationTextureIndex", &C::walkerVariationTextureIndex);
    s.Field("tankVariationIndex", &C::tankVariationIndex);
    s.Field("tankVariationTextureIndex", &C::tankVariationTextureIndex);
}

void AirportTerminalInvasionCinematic::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &AirportTerminalInvasionCinematic::Construct);
}

void AirportTerminalInvasionCinematic::Construct(ISceneService& scenes, UIManagerProvider& ui,
                                                 IObjectiveSystem& objectives,
                                                 ICinematicsService& cinematics,
                                                 ICheckpointService& checkpoints,
                                                 IEnemyFacade& enemies, IConfigsService& configs,
                                                 IInputService& input) {
    scenes_ = &scenes;
    ui_ = &ui;
    objectives_ = &objectives;
    cinematics_ = &cinematics;
    checkpoints_ = &checkpoints;
    enemies_ = &enemies;
    configs_ = &configs;
    input_ = &input;
    // These subscriptions are made at injection and survive disabling, so a completion can arrive
    // while the component is inactive; Run checks for that.
    completed_ = engine::ScopedSubscription(objectives.OnObjectiveCompleted(),
                                            [this](Objective& o) { OnObjectiveCompleted(o); });
    sceneChangeStarted_ = engine::ScopedSubscription(scenes.OnSceneChangeStarted(),
                                                     [this] { OnSceneChangeStarted(); });
}

void AirportTerminalInvasionCinematic::OnEnable() {
    if (checkpoints_ == nullptr || running_) {
        return;
    }
    // The checkpoint must be tested first. After a finished invasion the objective is completed as
    // well, and testing that first would play the invasion again at every load.
    if (checkpoints_->IsCheckpointCompleted(kCheckpointId)) {
        Finish();
    } else if (objectives_->IsObjectiveCompleted(onObjectiveComplete)) {
        Run({onGameStartInitialDelay, onGameStartCameraPanDelay, onGameStartFinishingDelay});
    }
}

void AirportTerminalInvasionCinematic::OnDisable() {
    // Disabling alone leaves routines running; a re-enable would start a second invasion.
    StopAllRoutines();
    EndCutShort();
}

// Reacts to the one configured objective, and not while an invasion runs or after one has been
// finished.
void AirportTerminalInvasionCinematic::OnObjectiveCompleted(Objective& objective) {
    if (objective.Id() == onObjectiveComplete && !running_ &&
        !checkpoints_->IsCheckpointCompleted(kCheckpointId)) {
        Run({regularInitialDelay, regularCameraPanDelay, regularFinishingDelay});
    }
}

// Puts the scene into its state after the invasion. It serves both the end of the routine and a
// later load, which skips the routine.
void AirportTerminalInvasionCinematic::Finish() {
    SetObjectsActive(objectsToDisableAfter, false);
    SetObjectsActive(objectsToEnableAfter, true);
}

void AirportTerminalInvasionCinematic::Run(Delays delays) {
    // Returning before running_ is set leaves the start open: if the objective is completed while
    // this component is disabled, the next OnEnable finds it completed and plays with the
    // game-start delays.
    if (!IsActiveAndEnabled()) {
        return;
    }
    // Set before the routine starts, so no event or enable in between can start another.
    running_ = true;
    StartRoutine(Invasion(delays));
}

// Shows or hides the joystick, and does nothing when there is no UI manager or no such dialog.
void AirportTerminalInvasionCinematic::SetUiActive(bool active) {
    IUIManager* ui = ui_->UIManager;
    if (ui == nullptr) {
        return;
    }
    if (auto* joystick = ui->GetDialog<JoystickDialog>()) {
        if (active) {
            joystick->Show();
        } else {
            joystick->Hide();
        }
    }
}

// With delays of 1000, 2000 and 500, joystick and input go at once, the interface locks and the
// pan starts after 1 second, the doors burst at 3 seconds and the first zombie is requested at
// 3.5.
engine::Routine AirportTerminalInvasionCinematic::Invasion(Delays delays) {
    SetUiActive(false);
    input_->Toggle(false);
    co_yield engine::Delay(Seconds(delays.initial));

    // The manager is looked up again after each wait instead of being kept, because it may have
    // changed or gone in the meantime.
    if (IUIManager* ui = ui_->UIManager) {
        ui->SetUiInteractable(false);
    }
    if (engine::GameObject* burst = doors.Get()) {
        burst->SetActive(true);
    }
    engine::Transform* target = followTarget.Get();
    // Without a target or config the pan is skipped, but its delay still runs and the invasion
    // goes on.
    if (target != nullptr && config.Get() != nullptr) {
        cinematics_->PlayCameraPan(ICameraBehaviour::Instance(), *target, *config.Get());
    } else {
        engine::log::Error("[AirportTerminalInvasionCinematic] " + gameObject()->Name() +
                           " has no follow target or camera config; the camera stays");
    }
    co_yield engine::Delay(Seconds(delays.cameraPan));

    BurstDoors();
    co_yield engine::Delay(Seconds(delays.finishing));

    // Zombies come one at a time, walkers before tanks: each spawn, including the loading of its
    // look, ends before the next one begins.
    for (const engine::Ref<engine::Transform>& point : walkerSpawnPoints) {
        co_yield SpawnZombie(EnemyType::Walker, point);
    }
    for (const engine::Ref<engine::Transform>& point : tanksSpawnPoints) {
        co_yield SpawnZombie(EnemyType::Tank, point);
    }

    // Completed after the last spawn, so an invasion stopped during one of the waits above does
    // not count as shown.
    checkpoints_->CompleteCheckpoint(kCheckpointId);
    Finish();
    if (IUIManager* ui = ui_->UIManager) {
        ui->SetUiInteractable(true);
    }
    SetUiActive(true);
    input_->Toggle(true);
    // Cleared last, so that until the interface and input are given back, a stop still counts as
    // cutting the invasion short.
    running_ = false;
}

void AirportTerminalInvasionCinematic::BurstDoors() {
    if (engine::MeshRenderer* renderer = tankRenderer.Get()) {
        // Only this renderer's look changes; the shared material stays as it is.
        engine::MaterialPropertyBlock block;
        // Reading the block first keeps the overrides the renderer already has; writing back a
        // fresh block would drop them.
        renderer->GetPropertyBlock(block);
        block.SetTexture("_MainTex", tankTexture.Shared());
        renderer->SetPropertyBlock(block);
    }
    engine::AnimationPlayer* player = doorsAnimationPlayer.Get();
    if (player != nullptr && invasionClip.Get() != nullptr) {
        engine::ClipTransition burst;
        burst.clip = invasionClip;
        player->Play(burst);
    }
}

engine::Routine AirportTerminalInvasionCinematic::SpawnZombie(
    EnemyType type, engine::Ref<engine::Transform> point) {
    if (!point) {
        engine::log::Warning("[AirportTerminalInvasionCinematic] " + gameObject()->Name() +
                             " has a missing spawn point; skipped");
        co_return;
    }
    // Copied before the waits, so the point itself is not needed once the enemy arrives.
    const engine::Vector3 at = point->Position();
    // Zero means that there is no facing to apply, because there is no player or the player stands
    // on the point; the enemy then keeps the rotation it came with.
    engine::Vector3 facing = engine::Vector3::zero;
    if (PlayerBehaviour* player = PlayerBehaviour::Instance()) {
        const engine::Vector3 toPoint = at - player->transform()->Position();
        if (toPoint.Magnitude() >= kSameSpot) {
            facing = toPoint.Normalized();
        }
    }
    const engine::Task<ActorEnemy*> taken =
        enemies_->Pool().TakeEnemy(type, enemies_->GlobalLevel(), at, {});
    co_yield taken;
    ActorEnemy* enemy = taken.IsCompleted() ? taken.Result() : nullptr;
    if (enemy == nullptr) {
        engine::log::Error("[AirportTerminalInvasionCinematic] no enemy of the pool for " +
                           gameObject()->Name());
        co_return;
    }
    // Loading the config takes time, and the enemy may be destroyed meanwhile. After that wait it
    // is reached through this handle, not through the raw pointer.
    const engine::Ref<ActorEnemy> zombie(enemy);
    enemy->transform()->SetPosition(at);
    if (facing != engine::Vector3::zero) {
        enemy->transform()->SetForward(facing);
    }
    const bool walker = type == EnemyType::Walker;
    if (!walker && type != EnemyType::Tank) {
        co_return;
    }
    const engine::Task<ConfigPtr<EnemyConfig2>> loaded = configs_->GetEnemyConfigByType(type);
    co_yield loaded;
    ActorEnemy* look = zombie.Get();
    const ConfigPtr<EnemyConfig2> enemyConfig = loaded.IsCompleted() ? loaded.Result() : nullptr;
    // The enemy is already placed by now. A failure here or below costs it the configured look but
    // does not remove it.
    if (look == nullptr || look->Skin() == nullptr || enemyConfig == nullptr) {
        co_return;
    }
    const int variationIndex = walker ? walkerVariationIndex : tankVariationIndex;
    const int textureIndex = walker ? walkerVariationTextureIndex : tankVariationTextureIndex;
    const auto& variations = enemyConfig->variations;
    // The index comes from scene data, so it is checked against the config: with three variations,
    // 0 to 2 are valid, while -1 or 3 is logged and the look stays unchanged.
    if (variationIndex < 0 || variationIndex >= static_cast<int>(variations.size())) {
        engine::log::Error("[AirportTerminalInvasionCinematic] " + gameObject()->Name() +
                           ": no variation " + std::to_string(variationIndex));
        co_return;
    }
    const EnemyVariation& variation = variations[static_cast<std::size_t>(variationIndex)];
    if (engine::SkinnedMeshRenderer* skin = look->Skin()->SkinRenderer()) {
        skin->SetSharedMesh(variation.mesh.Shared());
    }
    // An index out of range is skipped without a log, so -1 changes the mesh and leaves the
    // texture alone.
    if (textureIndex >= 0 && textureIndex < static_cast<int>(variation.textureVariations.size())) {
        look->Skin()->SetTexture(
            variation.textureVariations[static_cast<std::size_t>(textureIndex)].Shared());
    }
}

// Dropping the completion subscription keeps an objective completed during the scene change from
// starting an invasion in the scene being left.
void AirportTerminalInvasionCinematic::OnSceneChangeStarted() {
    completed_ = {};
    sceneChangeStarted_ = {};
    StopAllRoutines();
    EndCutShort();
}

// Gives back what Invasion took when its routine is stopped before the end, so callers stop the
// routines first. When nothing is running it returns at once, and so does not turn on input that
// other code has switched off.
void AirportTerminalInvasionCinematic::EndCutShort() {
    if (!running_) {
        return;
    }
    // The checkpoint stays open, so the next load plays the invasion again.
    running_ = false;
    if (IUIManager* ui = ui_->UIManager) {
        ui->SetUiInteractable(true);
    }
    SetUiActive(true);
    input_->Toggle(true);
    input_->ResetInput();
}

}  // namespace game
