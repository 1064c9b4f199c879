#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/IAssets.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/di/TypeName.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "flow/composition/GameSession.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "player/behaviour/PlayerAnimation.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "tests/flow/composition/ShippedSession.h"
#include "tests/player/behaviour/CameraDouble.h"
#include "tests/ui/UiFixture.h"
#include "ui/input/JoystickDialog.h"
#include "ui/world/FloatingHealthbar.h"

namespace game {
namespace {

constexpr float kFrame = 1.0F / 60.0F;

// The whole game over the shipped data, in the hub: a ground, a camera rig looking along +x
// and the player from its template, steered by scripted movement axes. The shipped scenes
// carry no joystick yet, so the input service reads its joystick from a UI manager of the
// test's that holds one; everything else is the game's own composition.
class PlayerScene : public ::testing::Test {
protected:
    PlayerScene() {
        // Suites before this one may leave continuations behind.
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Time::ResetForTests();
        engine::Application::ResetForTests();
        engine::Input::ResetForTests();
        folder = std::filesystem::temp_directory_path() /
                 ("ashcamp-player-scene-" + std::to_string(::getpid()));
        session = std::make_unique<GameSession>(session_test::ShippedOptions(folder));
    }
    ~PlayerScene() override {
        if (joystickUi != nullptr) {
            Project<UIManagerProvider>().Forget(*joystickUi);
        }
        session.reset();
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Application::ResetForTests();
        engine::Input::ResetForTests();
        std::filesystem::remove_all(folder);
    }

    template <typename T>
    T& Project() {
        return session->Project()->Resolve<T>();
    }

    void EnterHub() {
        ASSERT_TRUE(session_test::StoreHubPlayer(*session));
        session->Start();
        ASSERT_TRUE(session->Loop().RunUntil(
            [&] { return session->ActiveStateName() == "HarvestingState"; }, 600, kFrame));
    }

    void PlaceGroundAndCamera() {
        engine::World& world = session->World();
        engine::GameObject* ground = world.CreateGameObject("Ground");
        ground->transform()->SetPosition({0.0F, -0.5F, 0.0F});
        ground->AddComponent<engine::BoxCollider>()->SetSize({200.0F, 1.0F, 200.0F});
        engine::GameObject* rig = world.CreateGameObject("CameraRig");
        rig->AddComponent<engine::Camera>();
        camera = rig->AddComponent<player_test::CameraDouble>();
        rig->transform()->SetPosition({-10.0F, 8.0F, 0.0F});
        rig->transform()->SetForward(engine::Vector3::right);
    }

    void PlaceJoystick() {
        engine::World& world = session->World();
        engine::GameObject* canvas = world.CreateGameObject("JoystickCanvas");
        joystickUi =
            std::make_unique<testing::FakeUiManager>(*canvas->AddComponent<engine::Canvas>());
        engine::GameObject* dialogObject =
            world.CreateGameObject("JoystickDialog", *canvas->transform());
        dialogObject->AddComponent<engine::RectTransform>();
        engine::GameObject* stick = world.CreateGameObject("Stick", *dialogObject->transform());
        auto* stickRect = stick->AddComponent<engine::RectTransform>();
        {
            auto dormant = world.Dormant();
            auto* joystick = dialogObject->AddComponent<FloatingJoystick>();
            joystick->handle = stickRect;
            joystick->stickHolder = stickRect;
            joystick->inputRect = dialogObject->GetComponent<engine::RectTransform>();
            auto* dialog = dialogObject->AddComponent<JoystickDialog>();
            dialog->floatingJoystick = joystick;
            joystickDialog = dialog;
        }
        Project<UIManagerProvider>().UIManager = joystickUi.get();
        joystickUi->Register(*joystickDialog);
    }

    PlayerBehaviour* PlacePlayer() {
        IAssets& assets = Project<IAssets>();
        const auto prefab = assets.LoadUntyped("Character/Player").As<engine::Template>();
        if (prefab == nullptr) {
            return nullptr;
        }
        return assets.Instantiate<PlayerBehaviour>(*prefab, engine::Vector3::zero);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            session->Loop().Step(kFrame);
        }
    }

    std::filesystem::path folder;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<testing::FakeUiManager> joystickUi;
    JoystickDialog* joystickDialog = nullptr;
    player_test::CameraDouble* camera = nullptr;
};

TEST_F(PlayerScene, ThePlayerWalksAlongTheCameraTurnsWithTheStickAndStops) {
    EnterHub();
    engine::LogCapture log;
    PlaceGroundAndCamera();
    PlaceJoystick();
    PlayerBehaviour* player = PlacePlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(PlayerBehaviour::Instance(), player);
    EXPECT_EQ(player->CurrentHealth(), 100);
    EXPECT_EQ(player->Team(), Team::Player);
    EXPECT_EQ(player->gameObject()->Layer(), 8);
    player->TeleportCameraToPlayer();
    EXPECT_EQ(camera->followed, player->transform());
    EXPECT_NE(camera->followConfig, nullptr);
    int starts = 0;
    int stops = 0;
    player->movement.OnPlayerStartMoving.Subscribe([&] { ++starts; });
    player->movement.OnPlayerStopMoving.Subscribe([&] { ++stops; });
    Frames(20);  // settles on the ground
    const engine::Vector3 start = player->transform()->Position();

    // Forward on the stick is the camera's heading, +x, at up to 5 units per second.
    engine::Input::SetAxis("Vertical", 1.0F);
    Frames(90);
    const engine::Vector3 walked = player->transform()->Position();
    EXPECT_GT(walked.x - start.x, 5.0F);
    EXPECT_LT(walked.x - start.x, 7.5F);
    EXPECT_NEAR(walked.z, start.z, 0.05F);
    EXPECT_LT(engine::Vector3::Angle(player->transform()->Forward(), engine::Vector3::right), 1.0F);
    EXPECT_NEAR(player->movement.SmoothedMoveSpeed(), 1.0F, 1e-3F);

    // Right on the stick is the camera's right: -z.
    engine::Input::SetAxis("Vertical", 0.0F);
    engine::Input::SetAxis("Horizontal", 1.0F);
    Frames(60);
    EXPECT_LT(engine::Vector3::Angle(player->transform()->Forward(), engine::Vector3::back), 1.0F);
    EXPECT_LT(player->transform()->Position().z, walked.z - 2.0F);

    // Let go: it slows down and stops, once.
    engine::Input::SetAxis("Horizontal", 0.0F);
    Frames(60);
    const engine::Vector3 stopped = player->transform()->Position();
    Frames(30);
    EXPECT_LT(engine::Vector3::Distance(player->transform()->Position(), stopped), 1e-3F);
    EXPECT_LE(player->movement.SmoothedMoveSpeed(), 0.1F);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(stops, 1);
    for (const engine::LogEntry& entry : log.Entries()) {
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
    }
}

// The template's root: the player, its plugins in the order they initialise, the component that
// ticks the animation, and the controller; the model carries the animation player and events.
TEST_F(PlayerScene, TheTemplateCarriesThePlayerAndItsPluginsInOrder) {
    EnterHub();
    PlayerBehaviour* player = PlacePlayer();
    ASSERT_NE(player, nullptr);
    const engine::GameObject& root = *player->gameObject();
    std::vector<std::string> components;
    for (std::size_t i = 0; i < root.ComponentCount(); ++i) {
        components.push_back(engine::ShortTypeNameOf(*root.ComponentAt(i)));
    }
    EXPECT_THAT(
        components,
        ::testing::ElementsAre("Transform", "PlayerBehaviour", "PlayerAnimation", "PlayerEquipment",
                               "PlayerCombat", "UpdatableGameObject", "CharacterController"));
    ASSERT_EQ(player->Plugins().size(), 3U);
    auto* animation = player->GetPlugin<PlayerAnimation>();
    ASSERT_NE(animation, nullptr);
    ASSERT_NE(animation->Player(), nullptr);
    EXPECT_EQ(animation->Player()->gameObject()->Name(), "Model");
    EXPECT_NE(animation->AnimationEvents(), nullptr);
    EXPECT_EQ(player->movement.characterController.Get(),
              root.GetComponent<engine::CharacterController>());
    EXPECT_FLOAT_EQ(player->movement.moveSpeed, 5.0F);
    EXPECT_FLOAT_EQ(player->movement.moveAcceleration, 10.0F);
    EXPECT_FLOAT_EQ(player->movement.rotationSpeed, 1000.0F);
}

// A hit goes through the project's damage facade; the hub's world dialog shows the player's
// bar in the player's colours.
TEST_F(PlayerScene, AHitOnThePlayerShowsItsBarInTheHub) {
    EnterHub();
    PlayerBehaviour* player = PlacePlayer();
    ASSERT_NE(player, nullptr);
    DamageArgs hit;
    hit.damage = 30;
    hit.damageTarget = player;
    Project<IDamageFacade>().ApplyDamage(hit);
    EXPECT_EQ(player->CurrentHealth(), 70);
    ASSERT_NE(player->ShownHealthbar(), nullptr);
    EXPECT_EQ(player->ShownHealthbar()->MainColor(), player->healthbarColorPreset.Get()->mainColor);
    EXPECT_NE(player->ShownHealthbar()->MainColor(), engine::Color::white);
}

}  // namespace
}  // namespace game
