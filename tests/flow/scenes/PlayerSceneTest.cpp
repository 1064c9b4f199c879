#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/IAssets.h"
#include "config/IConfigsService.h"
#include "config/records/CombatWeaponConfig.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/di/TypeName.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/storage/WriteBatch.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "flow/composition/GameSession.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "objectives/IObjectiveHighlight.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/save/SaveDataRegistry.h"
#include "player/behaviour/PlayerAnimation.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerHarvesting.h"
#include "player/combat/PlayerCombat.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/dialogs/DefeatDialog.h"
#include "support/FakeGameCamera.h"
#include "tests/flow/composition/SessionFixture.h"
#include "tests/flow/composition/SpawnedPlayer.h"
#include "tests/flow/scenes/PoolWalker.h"
#include "ui/world/FloatingHealthbar.h"

namespace game {
namespace {

constexpr float kFrame = 1.0F / 60.0F;

// Suites before this one may leave continuations behind; this runs before the session starts.
struct CleanScheduler {
    CleanScheduler() {
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Input::ResetForTests();
    }
    ~CleanScheduler() { engine::Input::ResetForTests(); }
};

// The whole game over the shipped data, in the hub with its joystick: a ground, a camera rig
// looking along +x and the player from its template, steered by scripted movement axes.
class PlayerScene : private CleanScheduler, public session_test::Session {
protected:
    void EnterHub() {
        StoreHubPlayer();
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
    }
    // A returning hub player, every record stored, with this inventory.
    void EnterHubWith(const InventorySaveData& inventory) {
        GameSaveDataV2 progress;
        progress.completedLevel = 3;
        progress.completedTutorials.push_back("BreakingResourceTutorial");
        engine::WriteBatch batch;
        for (const SaveRecordType* type : SaveDataRegistry::Types()) {
            batch.SetString(type->Key(), type->Write(*type->Create()));
        }
        batch.SetString(GameSaveDataV2::Type().Key(), GameSaveDataV2::Type().Write(progress));
        batch.SetString(InventorySaveData::Type().Key(),
                        InventorySaveData::Type().Write(inventory));
        ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
    }

    void PlaceGroundAndCamera() {
        engine::World& world = session->World();
        engine::GameObject* ground = world.CreateGameObject("Ground");
        ground->transform()->SetPosition({0.0F, -0.5F, 0.0F});
        ground->AddComponent<engine::BoxCollider>()->SetSize({200.0F, 1.0F, 200.0F});
        engine::GameObject* rig = world.CreateGameObject("CameraRig");
        rig->AddComponent<engine::Camera>();
        camera = rig->AddComponent<test_support::FakeGameCamera>();
        rig->transform()->SetPosition({-10.0F, 8.0F, 0.0F});
        rig->transform()->SetForward(engine::Vector3::right);
    }

    PlayerBehaviour* PlacePlayer() {
        return session_test::SpawnedPlayerAt(*session->Project(), engine::Vector3::zero);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            session->StepFrame(kFrame);
        }
    }

    test_support::FakeGameCamera* camera = nullptr;
};

TEST_F(PlayerScene, ThePlayerWalksAlongTheCameraTurnsWithTheStickAndStops) {
    EnterHub();
    // The visit's first move would pan the camera to the current objective; this is the stick.
    Project<IObjectiveHighlight>().SetObjectiveHighlighted(true);
    engine::LogCapture sinceHub;
    PlaceGroundAndCamera();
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
    for (const engine::LogEntry& entry : sinceHub.Entries()) {
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
    }
}

// The template's root: the player, its plugins in the order they initialise (the muzzle flash
// last), its identifier, its statuses and artifacts, the component that ticks the animation, and
// the controller; the model carries the animation player and events, the harvesting its tool,
// look point and swings.
TEST_F(PlayerScene, TheTemplateCarriesThePlayerAndItsPluginsInOrder) {
    EnterHub();
    PlayerBehaviour* player = PlacePlayer();
    ASSERT_NE(player, nullptr);
    const engine::GameObject& root = *player->gameObject();
    std::vector<std::string> components;
    for (std::size_t i = 0; i < root.ComponentCount(); ++i) {
        components.push_back(engine::ShortTypeNameOf(*root.ComponentAt(i)));
    }
    EXPECT_THAT(components,
                ::testing::ElementsAre(
                    "Transform", "PlayerBehaviour", "PlayerAnimation", "PlayerEffects",
                    "PlayerEquipment", "PlayerHarvesting", "PlayerCombat",
                    "PlayerObjectiveNavigation", "PlayerLightComponent", "UniqueId", "StatusOwner",
                    "ArtifactsOwner", "UpdatableGameObject", "PathSeeker", "CharacterController"));
    ASSERT_EQ(player->Plugins().size(), 7U);
    auto* harvesting = player->GetPlugin<PlayerHarvesting>();
    ASSERT_NE(harvesting, nullptr);
    EXPECT_NE(harvesting->ToolView(), nullptr) << "the crowbar";
    EXPECT_NE(harvesting->lookPoint.Get(), nullptr);
    EXPECT_NE(harvesting->hitClip.clip.Get(), nullptr);
    EXPECT_NE(harvesting->cantHitClip.clip.Get(), nullptr);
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

// A returning hub player (every record stored) wearing a Scout Shirt of level 3: the boot
// starts the player core in its row, and the player's health counts the shirt.
TEST_F(PlayerScene, ThePlayerStartsWithTheBaseHealthPlusTheWornShirt) {
    const std::string scoutShirt = "9c099ad4-9709-5392-a0f2-f2ab9c2b6acb";
    InventorySaveData inventory;
    inventory.inventoryItems.emplace_back("shirt-1", scoutShirt, QualityGrade{}, false, 3);
    inventory.playerEquipmentData.equippedShirtItem = "shirt-1";
    EnterHubWith(inventory);
    EXPECT_TRUE(Project<IPlayerCoreFacade>().Stats().IsInitialized());
    EXPECT_EQ(
        Project<IPlayerCoreFacade>().Stats().GetStat(PlayerStatTypeId::CriticalDamageMultiplier),
        1.5F);

    PlayerBehaviour* player = PlacePlayer();
    ASSERT_NE(player, nullptr);
    const QualityUpgradeValues& common =
        Project<IConfigsService>().RemoteGameConfig().upgradeBalance.commonUpgradeValues;
    const int shirtHealth = common.baseHp + 2 * common.hpPerLevel;
    EXPECT_GT(shirtHealth, 0);
    EXPECT_EQ(player->CurrentHealth(), 100 + shirtHealth);
    EXPECT_EQ(Project<IPlayerCalculatorFacade>().GetTotalHealth(), 100 + shirtHealth);

    // Taking it off lowers the total; the player's maximum follows at the next equip.
    Equipment* shirt = Project<IInventory>().FindItem("shirt-1");
    ASSERT_NE(shirt, nullptr);
    Project<IPlayerCoreFacade>().Equipment().UnEquip(*shirt);
    EXPECT_EQ(Project<IPlayerCalculatorFacade>().GetTotalHealth(), 100);
}

// In play the core's frame step is the stats' only driver: a second of frames takes a second
// off the power-up.
TEST_F(PlayerScene, APowerupCountsDownOnceAFrameInTheHub) {
    EnterHub();
    ASSERT_NE(PlacePlayer(), nullptr);
    IPlayerStats& stats = Project<IPlayerCoreFacade>().Stats();
    stats.PickupPowerup(true, false);
    EXPECT_EQ(stats.GetDamagePowerupMultiplier(), 1.5F);
    Frames(60);
    EXPECT_NEAR(stats.DamagePowerup().secondsLeft, 29.0F, 0.05F);
}

// A walker from the pool stands a few steps from a player wearing the shipped Pistol: the
// automatic fire finds it, turns to it and shoots it dead through the damage facade.
TEST_F(PlayerScene, ThePlayerWearingThePistolShootsAWalkerDead) {
    constexpr const char* kPistol = "80b66b6c-018a-4360-8d91-4834701c8ed4";
    InventorySaveData inventory;
    inventory.inventoryItems.emplace_back("gun-1", kPistol, QualityGrade{}, false, 1);
    inventory.playerEquipmentData.equippedCombatWeaponItem = "gun-1";
    EnterHubWith(inventory);
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    ASSERT_NE(player, nullptr);
    auto* combat = player->GetPlugin<PlayerCombat>();
    ASSERT_NE(combat, nullptr);
    ASSERT_NE(combat->WeaponConfig(), nullptr);
    EXPECT_EQ(combat->WeaponConfig()->Id, kPistol);
    int shots = 0;
    const engine::ScopedSubscription counted(combat->TakeShot(), [&] { ++shots; });
    ActorEnemy* walker = session_test::TakeWalker(
        *session, Project<IEnemyFacade>(),
        player->transform()->Position() + engine::Vector3(2.0F, 0.0F, 2.0F));
    ASSERT_NE(walker, nullptr);
    ASSERT_TRUE(session->RunUntil([&] { return !walker->Alive(); }, 1800, kFrame));
    EXPECT_GT(shots, 0);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[PlayerCombat]"));
}

// Without a weapon a death in the hub opens the defeat screen, which respawns the player at
// full health and closes.
TEST_F(PlayerScene, AHubDeathPlaysTheDefeatDialogAndRespawnsThePlayerAtFullHealth) {
    EnterHub();
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    ASSERT_NE(player, nullptr);
    auto* defeat = SceneUi().GetDialog<DefeatDialog>();
    ASSERT_NE(defeat, nullptr);
    int respawns = 0;
    const engine::ScopedSubscription respawned(
        Project<IPlayerGameplayFacade>().Combat().OnPlayerRespawn(), [&] { ++respawns; });
    Project<IPlayerGameplayFacade>().Combat().KillPlayer();
    EXPECT_FALSE(player->Alive());
    ASSERT_TRUE(session->RunUntil([&] { return defeat->IsActive(); }, 30, kFrame));
    ASSERT_TRUE(session->RunUntil([&] { return player->Alive(); }, 300, kFrame));
    EXPECT_EQ(player->CurrentHealth(), player->MaxHealth());
    EXPECT_EQ(respawns, 1);
    ASSERT_TRUE(session->RunUntil([&] { return !defeat->IsActive(); }, 120, kFrame));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "PlayerReviveService"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[DefeatDialog]"));
}

}  // namespace
}  // namespace game
