/*
 * Builds the world that the player tests run in and drives it frame by frame. The constructor
 * binds the doubles and lays the ground, MakePlayer assembles an injected player on it, and Frame
 * advances time, physics, components and tasks in a fixed order. The destructor clears the
 * routines and tasks that are left, so a test may end in the middle of a clip or a lock.
 */
#include "tests/player/behaviour/PlayerRig.h"

namespace game::player_test {

ScriptedInput::~ScriptedInput() = default;

// The new state is stored and recorded before the event, so a listener that asks Enabled sees it.
// The stick is cleared in both directions: after a lock ends, a test has to set the direction
// again to move the player.
void ScriptedInput::Toggle(bool value) {
    enabled = value;
    toggles.push_back(value);
    toggled.Raise(value);
    direction = engine::Vector2::zero;
}

// The binding callback may touch only what PlayerServices holds. That base is constructed before
// HealthFixture, while the physics world and the clips of this class come after it.
PlayerFixture::PlayerFixture()
    : HealthFixture([this](engine::DiContainer& c) {
          c.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
          c.Bind<IPlayerCoreFacade>().To<core_test::FakePlayerCore>().FromInstance(core);
          c.Bind<IPlayerCalculatorFacade>().To<core_test::FakeCalculator>().FromInstance(
              calculator);
          c.Bind<ISaveDataService>().To<test_support::FakeSaveDataService>().FromInstance(saves);
          c.Bind<IInventory>().To<test_support::FakeInventory>().FromInstance(inventory);
          c.Bind<ITrinketsFacade>().To<core_test::FakeTrinkets>().FromInstance(trinkets);
          c.Bind<IEquipmentUpgrade>().To<core_test::FakeEquipmentUpgrade>().FromInstance(upgrade);
          c.Bind<ICompletedObjectives>().To<core_test::FakeObjectives>().FromInstance(objectives);
          c.Bind<IInputService>().To<ScriptedInput>().FromInstance(input);
          c.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
          c.Bind<IEnemyRegistry>().To<combat_test::ListedEnemies>().FromInstance(enemies);
          c.Bind<IPlayerGameplayFacade>().To<combat_test::RecordingGameplay>().FromInstance(
              gameplay);
          c.Bind<IAlertService>().To<combat_test::RecordingAlerts>().FromInstance(alerts);
          c.Bind<ICinematicState>().To<combat_test::SwitchedCinematics>().FromInstance(cinematics);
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
          c.BindInterfacesAndSelfTo<CoroutineRunner>().FromNewComponentOnNewGameObject().NonLazy();
          // Bound under its own type as well as its interfaces, because Frame resolves the class
          // itself to tick it.
          c.BindInterfacesAndSelfTo<UpdateService>();
      }) {
    engine::GameObject* ground = scene.GetWorld().CreateGameObject("Ground");
    // A box 1 high with its centre at -0.5 has its top at y = 0, where the players stand.
    ground->transform()->SetPosition({0.0F, -0.5F, 0.0F});
    ground->AddComponent<engine::BoxCollider>()->SetSize({200.0F, 1.0F, 200.0F});
}

// Routines and tasks that are still waiting can refer to the world and the doubles, which are
// destroyed after this body. Stopping them here keeps them from running in a later test.
PlayerFixture::~PlayerFixture() {
    engine::RoutineRunner::Current().StopAll();
    engine::TaskScheduler::Current().Reset();
}

// Adds the components, wires them and injects them while the world is dormant, so that they wake
// with their fields and services in place. The world owns the result, and the reference lasts
// until the object is destroyed. Repeated calls put several players in the same world.
PlayerBehaviour& PlayerFixture::MakePlayer(const std::string& name, const PlayerParts& parts) {
    engine::GameObject* root = scene.GetWorld().CreateGameObject(name);
    // The knockback cast below looks at layer 0 alone, so a player on layer 8 does not block its
    // own push.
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
        engine::GameObject* model = scene.GetWorld().CreateGameObject("Model", *root->transform());
        auto* animator = model->AddComponent<engine::AnimationPlayer>();
        auto* events = model->AddComponent<AnimationEvents>();
        animation->animationPlayer = animator;
        animation->animEvents = events;
        animation->root = model->transform();
        animation->characterController = controller;
        animation->landingAnimation = Transition(landing, 0.1F);
        player->team = Team::Player;
        player->movement.characterController = controller;
        // The locomotion parameter runs from idle at 0 to run at 1; the movement tests read it to
        // tell the two poses apart.
        player->movement.locomotion.inputs = {
            {engine::AssetRef<engine::AnimationClip>(idle->name, idle), 0.0F, 1.0F},
            {engine::AssetRef<engine::AnimationClip>(run->name, run), 1.0F, 1.0F}};
        // Without a fade the locomotion shows at once, and a test need not wait for a blend.
        player->movement.locomotion.fadeDuration = 0.0F;
        player->movement.playerKnockBackAnimation = Transition(knockback);
        player->movement.knockbackCollisionLayers = engine::LayerBit(0);
        // Injection comes last in the dormant scope, when the model and whatever `extra` added are
        // already there to receive their services.
        container.Instantiator().InjectGameObject(*root);
    }
    return *player;
}

// A frame may owe no fixed step or several, so the physics part loops until none is due. The task
// phases follow the matching world phases: a task resumed in the update phase sees the components
// already updated, and the late phase sees the results of both.
void PlayerFixture::Frame() {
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

void PlayerFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        Frame();
    }
}

// Only the heading is set, as the stick is read relative to it. With forward along x, pushing the
// stick up moves the player along x.
test_support::FakeGameCamera& PlayerFixture::MakeCamera(const engine::Vector3& forward) {
    test_support::FakeGameCamera& camera = Make<test_support::FakeGameCamera>("CameraRig");
    camera.transform()->SetForward(forward);
    return camera;
}

}  // namespace game::player_test
