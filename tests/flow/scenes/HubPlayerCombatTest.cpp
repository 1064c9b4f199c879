/*
 * Boots a session from a prepared save into the hub and plays out a walker shot dead by automatic
 * fire, and a player's death followed by a respawn. The fixture clears the shared runner,
 * scheduler and input, writes the records into the session's settings and then starts the session,
 * so the save is in place before the boot. The tests then step frames until a condition holds,
 * with a cap on each wait, so a stalled game fails instead of hanging.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/actors/ActorEnemy.h"
#include "combat/enemies/IEnemyFacade.h"
#include "combat/enemies/IEnemyServices.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/WriteBatch.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/save/SaveDataRegistry.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/combat/PlayerCombat.h"
#include "player/dialogs/DefeatDialog.h"
#include "tests/flow/composition/SessionFixture.h"

namespace game {
namespace {

constexpr float kFrame = 1.0F / 60.0F;
constexpr const char* kPistol = "80b66b6c-018a-4360-8d91-4834701c8ed4";

// Listed as the first base of the fixture, so its constructor runs before the session is built and
// its destructor after the session is gone.
struct CleanScheduler {
    CleanScheduler() {
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Input::ResetForTests();
    }
    ~CleanScheduler() { engine::Input::ResetForTests(); }
};

// The shipped hub with a returning player, wearing the shipped Pistol or no weapon.
class HubPlayerCombat : private CleanScheduler, public session_test::Session {
protected:
    // The blank record of each registered type is set first and the two filled ones after it; in
    // the other order the loop would put blanks under the same keys.
    void EnterHub(bool withPistol) {
        GameSaveDataV2 progress;
        progress.completedLevel = 3;
        progress.completedTutorials.push_back("BreakingResourceTutorial");
        InventorySaveData inventory;
        if (withPistol) {
            // Two ids are at work: kPistol names the weapon's config, while "gun-1" names this one
            // item, and the equipment refers to the item. Both uses of "gun-1" must match.
            inventory.inventoryItems.emplace_back("gun-1", kPistol, QualityGrade{}, false, 1);
            inventory.playerEquipmentData.equippedCombatWeaponItem = "gun-1";
        }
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
    // The pool answers through a task, so frames are stepped until it completes, at most 120 of
    // them or two seconds. A task that fails never counts as completed, so it uses up the whole
    // wait and gives null.
    ActorEnemy* TakeWalker(const engine::Vector3& at) {
        engine::Task<ActorEnemy*> take =
            Project<IEnemyFacade>().Pool().TakeEnemy(EnemyType::Walker, 1, at, {});
        if (!session->RunUntil([&] { return take.IsCompleted(); }, 120, kFrame)) {
            return nullptr;
        }
        return take.Result();
    }
};

// A walker from the pool stands a few steps ahead of the player: the Pistol's automatic fire
// finds it, turns to it and shoots it dead through the damage facade.
TEST_F(HubPlayerCombat, ThePlayerWearingThePistolShootsAWalkerDead) {
    EnterHub(true);
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    ASSERT_NE(player, nullptr);
    auto* combat = player->GetPlugin<PlayerCombat>();
    ASSERT_NE(combat, nullptr);
    ASSERT_NE(combat->WeaponConfig(), nullptr);
    EXPECT_EQ(combat->WeaponConfig()->Id, kPistol);
    int shots = 0;
    // Subscribed before the walker exists, so the first shot is counted too. The subscription is
    // declared after the counter it writes to and so ends before it.
    const engine::ScopedSubscription counted(combat->TakeShot(), [&] { ++shots; });
    const engine::Vector3 at = player->transform()->Position() + engine::Vector3(2.0F, 0.0F, 2.0F);
    ActorEnemy* walker = TakeWalker(at);
    ASSERT_NE(walker, nullptr);
    // No input is sent; stepping frames is enough for the weapon to find and kill its target. The
    // cap is 1800 frames, thirty seconds of game time.
    ASSERT_TRUE(session->RunUntil([&] { return !walker->Alive(); }, 1800, kFrame));
    EXPECT_GT(shots, 0);
    EXPECT_TRUE(combat->TargetIsEngaged());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[PlayerCombat]"));
}

// Without a weapon a death in the hub opens the defeat screen, which respawns the player at
// full health and closes.
TEST_F(HubPlayerCombat, AHubDeathPlaysTheDefeatDialogAndRespawnsThePlayerAtFullHealth) {
    EnterHub(false);
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    ASSERT_NE(player, nullptr);
    auto* defeat = SceneUi().GetDialog<DefeatDialog>();
    ASSERT_NE(defeat, nullptr);
    int respawns = 0;
    const engine::ScopedSubscription respawned(
        Project<IPlayerGameplayFacade>().Combat().OnPlayerRespawn(), [&] { ++respawns; });
    // The death takes effect inside the call, so Alive is checked without a frame in between,
    // while the dialog gets up to 30 frames to open.
    Project<IPlayerGameplayFacade>().Combat().KillPlayer();
    EXPECT_FALSE(player->Alive());
    ASSERT_TRUE(session->RunUntil([&] { return defeat->IsActive(); }, 30, kFrame));
    ASSERT_TRUE(session->RunUntil([&] { return player->Alive(); }, 300, kFrame));
    EXPECT_EQ(player->CurrentHealth(), player->MaxHealth());
    EXPECT_EQ(respawns, 1);
    // The dialog may stay up for a while after the respawn, so its closing has a wait of its own,
    // up to two seconds.
    ASSERT_TRUE(session->RunUntil([&] { return !defeat->IsActive(); }, 120, kFrame));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "PlayerReviveService"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[DefeatDialog]"));
}

}  // namespace
}  // namespace game
