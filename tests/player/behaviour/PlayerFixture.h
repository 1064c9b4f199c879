#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationPlayer.h"
#include "engine/device/Haptics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/frame/CoroutineRunner.h"
#include "foundation/frame/UpdatableGameObject.h"
#include "foundation/frame/UpdateService.h"
#include "player/PendingPlayerServices.h"
#include "player/behaviour/AnimationEvents.h"
#include "player/behaviour/PlayerAnimation.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerEquipment.h"
#include "player/combat/PlayerCombat.h"
#include "support/FakeGameCamera.h"
#include "support/FakeInventory.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeSceneService.h"
#include "support/NoAssets.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/engine/animation/AnimationTestSupport.h"
#include "tests/player/combat/CombatDoubles.h"
#include "tests/player/core/CoreDoubles.h"
#include "tests/world/destructibles/HealthFixture.h"
#include "ui/input/IInputService.h"

namespace game::player_test {

using engine::animation_test::MakeClip;
using engine::animation_test::Transition;

// The stick and the switch, driven by the test.
class ScriptedInput : public IInputService {
public:
    engine::Event<bool>& OnInputToggle() override { return toggled; }
    bool InputExists() const override { return direction != engine::Vector2::zero; }
    engine::Vector2 InputDirection() const override {
        return enabled ? direction : engine::Vector2::zero;
    }
    bool Enabled() const override { return enabled; }
    bool InputChanged() const override { return false; }
    void SetInputChanged(bool) override {}
    void Toggle(bool value) override {
        enabled = value;
        toggles.push_back(value);
        toggled.Raise(value);
        direction = engine::Vector2::zero;
    }
    void ResetInput() override { direction = engine::Vector2::zero; }
    bool IsTapReceived() const override { return false; }
    bool IsTapHeld() const override { return false; }
    bool IsTapReleased() const override { return false; }
    engine::Event<engine::Vector2>& OnInputDirectionChanged() override { return changed; }

    engine::Vector2 direction;
    bool enabled = true;
    std::vector<bool> toggles;
    engine::Event<bool> toggled;
    engine::Event<engine::Vector2> changed;
};

// Which plugins a test player carries; `extra` adds components to the root before it wakes.
struct PlayerParts {
    bool equipment = true;
    bool combat = true;
    std::function<void(engine::GameObject&)> extra;
};

// What the player is built against; constructed before the container binds it.
struct PlayerServices {
    test_support::FakeSceneService scenes;
    core_test::FakePlayerCore core;
    core_test::FakeCalculator calculator;
    test_support::FakeSaveDataService saves;
    test_support::FakeInventory inventory;
    core_test::FakeTrinkets trinkets;
    core_test::FakeEquipmentUpgrade upgrade;
    core_test::FakeObjectives objectives;
    ScriptedInput input;
    config_test::ServiceRig configs;
    combat_test::ListedEnemies enemies;
    combat_test::RecordingGameplay gameplay;
    combat_test::RecordingAlerts alerts;
    combat_test::SwitchedCinematics cinematics;
    GuidanceEventsProvider guidance;
    combat_test::CountingAssets assets;
    combat_test::RecordingReviveDialogs reviveDialogs;
    UIManagerProvider uiProvider;
    MapTypeProvider mapType;
    combat_test::RecordingExplosions explosions;
    combat_test::AnnouncedDeaths enemyDeaths;
    engine::RecordingHaptics haptics;
};

// A ground, the player as its template builds it (in code, so each test can change it) and
// the clips it plays, stepped at 60 frames per second.
class PlayerFixture : protected PlayerServices, public health_test::HealthFixture {
protected:
    static constexpr float kFrame = 1.0F / 60.0F;

    PlayerFixture()
        : HealthFixture([this](engine::DiContainer& c) {
              c.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
              c.Bind<IPlayerCoreFacade>().To<core_test::FakePlayerCore>().FromInstance(core);
              c.Bind<IPlayerCalculatorFacade>().To<core_test::FakeCalculator>().FromInstance(
                  calculator);
              c.Bind<ISaveDataService>().To<test_support::FakeSaveDataService>().FromInstance(
                  saves);
              c.Bind<IInventory>().To<test_support::FakeInventory>().FromInstance(inventory);
              c.Bind<ITrinketsFacade>().To<core_test::FakeTrinkets>().FromInstance(trinkets);
              c.Bind<IEquipmentUpgrade>().To<core_test::FakeEquipmentUpgrade>().FromInstance(
                  upgrade);
              c.Bind<ICompletedObjectives>().To<core_test::FakeObjectives>().FromInstance(
                  objectives);
              c.Bind<IInputService>().To<ScriptedInput>().FromInstance(input);
              c.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
              c.Bind<IEnemyRegistry>().To<combat_test::ListedEnemies>().FromInstance(enemies);
              c.Bind<IPlayerGameplayFacade>().To<combat_test::RecordingGameplay>().FromInstance(
                  gameplay);
              c.Bind<IAlertService>().To<combat_test::RecordingAlerts>().FromInstance(alerts);
              c.Bind<ICinematicState>().To<combat_test::SwitchedCinematics>().FromInstance(
                  cinematics);
              c.Bind<GuidanceEventsProvider>().FromInstance(guidance);
              c.Bind<IAssets>().To<combat_test::CountingAssets>().FromInstance(assets);
              c.Bind<IReviveDialogs>().To<combat_test::RecordingReviveDialogs>().FromInstance(
                  reviveDialogs);
              c.Bind<UIManagerProvider>().FromInstance(uiProvider);
              c.Bind<MapTypeProvider>().FromInstance(mapType);
              c.Bind<IExplosionSpawner>().To<combat_test::RecordingExplosions>().FromInstance(
                  explosions);
              c.Bind<IEnemyDeaths>().To<combat_test::AnnouncedDeaths>().FromInstance(enemyDeaths);
              c.Bind<engine::IHaptics>().To<engine::RecordingHaptics>().FromInstance(haptics);
              c.BindInterfacesAndSelfTo<CoroutineRunner>()
                  .FromNewComponentOnNewGameObject()
                  .NonLazy();
              c.BindInterfacesAndSelfTo<UpdateService>();
          }) {
        engine::GameObject* ground = scene.GetWorld().CreateGameObject("Ground");
        ground->transform()->SetPosition({0.0F, -0.5F, 0.0F});
        ground->AddComponent<engine::BoxCollider>()->SetSize({200.0F, 1.0F, 200.0F});
    }
    ~PlayerFixture() override {
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
    }

    PlayerBehaviour& MakePlayer(const std::string& name = "Player",
                                const PlayerParts& parts = PlayerParts()) {
        engine::GameObject* root = scene.GetWorld().CreateGameObject(name);
        root->SetLayer(8);
        PlayerBehaviour* player = nullptr;
        {
            auto dormant = scene.GetWorld().Dormant();
            player = root->AddComponent<PlayerBehaviour>();
            auto* animation = root->AddComponent<PlayerAnimation>();
            if (parts.extra) {
                parts.extra(*root);
            }
            if (parts.equipment) {
                root->AddComponent<PlayerEquipment>();
            }
            if (parts.combat) {
                root->AddComponent<PlayerCombat>();
            }
            root->AddComponent<UpdatableGameObject>();
            auto* controller = root->AddComponent<engine::CharacterController>();
            controller->SetCenter({0.0F, 1.0F, 0.0F});
            controller->SetRadius(0.4F);
            engine::GameObject* model =
                scene.GetWorld().CreateGameObject("Model", *root->transform());
            auto* animator = model->AddComponent<engine::AnimationPlayer>();
            auto* events = model->AddComponent<AnimationEvents>();
            animation->animationPlayer = animator;
            animation->animEvents = events;
            animation->root = model->transform();
            animation->characterController = controller;
            animation->landingAnimation = Transition(landing, 0.1F);
            player->team = Team::Player;
            player->movement.characterController = controller;
            player->movement.locomotion.inputs = {
                {engine::AssetRef<engine::AnimationClip>(idle->name, idle), 0.0F, 1.0F},
                {engine::AssetRef<engine::AnimationClip>(run->name, run), 1.0F, 1.0F}};
            player->movement.locomotion.fadeDuration = 0.0F;
            player->movement.playerKnockBackAnimation = Transition(knockback);
            player->movement.knockbackCollisionLayers = engine::LayerBit(0);
            container.Instantiator().InjectGameObject(*root);
        }
        return *player;
    }

    // One frame as the game runs it: the world, then the update service (the animation's tick).
    void Frame() {
        engine::Time::BeginFrame(kFrame);
        while (engine::Time::DueFixedSteps() > 0) {
            engine::Time::BeginFixedStep();
            scene.GetWorld().RunFixedUpdate();
            engine::TaskScheduler::Current().RunFixedPhase();
            engine::Time::EndFixedStep();
        }
        scene.GetWorld().RunStartAndUpdate();
        container.Resolve<UpdateService>().Tick();
        engine::TaskScheduler::Current().RunUpdatePhase();
        scene.GetWorld().RunLateUpdate();
        engine::TaskScheduler::Current().RunLateUpdatePhase();
        engine::TaskScheduler::Current().RunEndOfFramePhase();
        scene.GetWorld().EndFrame(engine::Time::DeltaTime());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    test_support::FakeGameCamera& MakeCamera(const engine::Vector3& forward) {
        test_support::FakeGameCamera& camera = Make<test_support::FakeGameCamera>("CameraRig");
        camera.transform()->SetForward(forward);
        return camera;
    }

    engine::PhysicsWorld physics{scene.GetWorld()};
    std::shared_ptr<engine::AnimationClip> idle = MakeClip("Idle", 2.0F, true);
    std::shared_ptr<engine::AnimationClip> run =
        MakeClip("Run", 0.6F, true, {{0.1F, "OnFootstepEvent", ""}});
    std::shared_ptr<engine::AnimationClip> knockback = MakeClip("Knockback", 1.5F, false);
    std::shared_ptr<engine::AnimationClip> landing = MakeClip("Landing", 0.8F, false);
};

}  // namespace game::player_test
