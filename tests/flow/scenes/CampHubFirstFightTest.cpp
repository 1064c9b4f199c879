#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorView.h"
#include "combat/enemies/EnemySpawner2.h"
#include "combat/enemies/IEnemyFacade.h"
#include "combat/enemies/SpawnEnemiesInWaves.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/storage/WriteBatch.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/utils/Constants.h"
#include "persistence/records/InventorySaveData.h"
#include "player/combat/CombatWeaponView.h"
#include "player/combat/CombatWeaponVisual.h"
#include "player/combat/PlayerCombat.h"
#include "player/combat/ShotgunShellBehaviour.h"
#include "player/dialogs/DefeatDialog.h"
#include "tests/flow/scenes/HubStage.h"

namespace game {
namespace {

constexpr const char* kGarageDoorObjective = "9a70fb47-9290-4312-b302-65202970b5a4";
constexpr const char* kPistol = "80b66b6c-018a-4360-8d91-4834701c8ed4";
constexpr const char* kShotgun = "bd2c8852-b811-5969-968a-292f90104937";
// A weapon in the save: its configuration, quality and upgrade level.
struct Worn {
    const char* configId;
    QualityGrade quality;
    int upgradeLevel;
};
// As the app's first-fight save wears it.
const Worn kUpgradedPistol{kPistol, {ItemQuality::Legendary, Grade::GradeI}, 30};
// Too weak to kill a walker with one shot, so a shot plays its clip to the end.
const Worn kPlainShotgun{kShotgun, {}, 1};
// Inside the yard, a few steps from its own walker's post.
const engine::Vector3 kInTheYard{-3.0F, 0.0F, -15.0F};

// The camp's first fight: the player stands in the yard by its walker, armed with a shipped
// weapon or with nothing; the yard's defend zone, started from its popup, begins the yard's
// waves as the player steps back in.
class CampHubFirstFight : public session_test::HubStage {
protected:
    void Enter(std::optional<Worn> weapon) {
        // Past the camp's gun pick-up, so the gun worn is the save's own or none.
        StoreHubPlayer({kGarageDoorObjective, std::string(Constants::PICKUP_GUN_OBJECTIVE_GUID)});
        if (weapon) {
            InventorySaveData inventory;
            inventory.inventoryItems.emplace_back("gun-1", weapon->configId, weapon->quality, false,
                                                  weapon->upgradeLevel);
            inventory.playerEquipmentData.equippedCombatWeaponItem = "gun-1";
            engine::WriteBatch batch;
            batch.SetString(InventorySaveData::Type().Key(),
                            InventorySaveData::Type().Write(inventory));
            ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
        }
        engine::Random::InitState(48);
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        player = PlayerBehaviour::Instance();
        ASSERT_NE(player, nullptr);
        combat = player->GetPlugin<PlayerCombat>();
        ASSERT_NE(combat, nullptr);
        yardWalker = Named<EnemySpawner2>("YardWalker");
        waves = Named<SpawnEnemiesInWaves>("YardWaves");
        ASSERT_TRUE(yardWalker != nullptr && waves != nullptr);
        ASSERT_TRUE(
            session->RunUntil([&] { return !yardWalker->SpawnedActors().empty(); }, 60 * 5, kFrame))
            << "the yard's walker stands at its post";
        Stand(kInTheYard);
    }
    int AliveEnemies() { return Project<IEnemyFacade>().GetAliveEnemyCount(); }

    PlayerCombat* combat = nullptr;
    EnemySpawner2* yardWalker = nullptr;
    SpawnEnemiesInWaves* waves = nullptr;
};

// Wearing the Pistol the player fights on its own: the yard's walker and every hunter of the
// waves fall to its shots, and the player stands at the end.
TEST_F(CampHubFirstFight, ThePlayerWearingThePistolShootsTheYardsWalkersDead) {
    ASSERT_NO_FATAL_FAILURE(Enter(kUpgradedPistol));
    ASSERT_NE(combat->WeaponConfig(), nullptr);
    ASSERT_NO_FATAL_FAILURE(HoldTheYard(kInTheYard));
    ASSERT_TRUE(waves->IsActivated());
    int shots = 0;
    int deaths = 0;
    const engine::ScopedSubscription shooting(combat->TakeShot(), [&] { ++shots; });
    const engine::ScopedSubscription counting(Project<IEnemyFacade>().Combat().OnEnemyDeath(),
                                              [&](IEnemy&) { ++deaths; });

    ASSERT_TRUE(session->RunUntil([&] { return deaths == 5 || !player->Alive(); }, 60 * 90, kFrame))
        << deaths << " dead, " << waves->SpawnedCount() << " sent";
    EXPECT_TRUE(player->Alive()) << deaths << " dead after " << shots << " shots";
    EXPECT_EQ(waves->SpawnedCount(), 4u);
    EXPECT_GE(shots, 5);
    EXPECT_EQ(AliveEnemies(), 0);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[PlayerCombat]"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Renderer on"))
        << "the weapon model's parts carry what they draw with";
}

// Without a weapon the walkers win: the defeat screen plays and closes, the player is back at
// full health and the yard is cleared of them, but for a new walker at the yard's own post.
TEST_F(CampHubFirstFight,
       UnarmedThePlayerFallsTheDefeatDialogPlaysAndTheYardIsClearedButForItsPost) {
    ASSERT_NO_FATAL_FAILURE(Enter(std::nullopt));
    ASSERT_EQ(combat->WeaponConfig(), nullptr);
    ASSERT_NO_FATAL_FAILURE(HoldTheYard(kInTheYard));
    ASSERT_TRUE(waves->IsActivated());
    auto* defeat = SceneUi().GetDialog<DefeatDialog>();
    ASSERT_NE(defeat, nullptr);
    int respawns = 0;
    const engine::ScopedSubscription respawned(
        Project<IPlayerGameplayFacade>().Combat().OnPlayerRespawn(), [&] { ++respawns; });

    const std::size_t postSpawns = yardWalker->SpawnedActors().size();
    ASSERT_TRUE(session->RunUntil([&] { return !player->Alive(); }, 60 * 120, kFrame))
        << "the walkers kill the player";
    EXPECT_FALSE(combat->InCombat());
    ASSERT_TRUE(session->RunUntil([&] { return defeat->IsActive(); }, 30, kFrame));
    ASSERT_TRUE(session->RunUntil([&] { return player->Alive(); }, 60 * 5, kFrame));
    EXPECT_EQ(respawns, 1);
    EXPECT_EQ(player->CurrentHealth(), player->MaxHealth());
    Frames(2);
    EXPECT_EQ(AliveEnemies(), 1) << "the yard is cleared but for its post";
    ASSERT_EQ(yardWalker->SpawnedActors().size(), postSpawns + 1) << "a new walker at the post";
    ActorView* posted = yardWalker->SpawnedActors().back().Get();
    ASSERT_NE(posted, nullptr);
    EXPECT_TRUE(posted->gameObject()->ActiveInHierarchy());
    EXPECT_LT(engine::Vector3::Distance(posted->transform()->Position(),
                                        yardWalker->transform()->Position()),
              0.5F);
    ASSERT_TRUE(session->RunUntil([&] { return !defeat->IsActive(); }, 60 * 2, kFrame));
    EXPECT_TRUE(player->Alive());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "PlayerReviveService"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[DefeatDialog]"));
}

// The shipped Shotgun pumps as it shoots the yard's walker: the shoot clip pulls its slide back
// and ejects a shell, then sends the slide home.
TEST_F(CampHubFirstFight, TheShotgunPumpsAndEjectsAShellOnItsShots) {
    ASSERT_NO_FATAL_FAILURE(Enter(kPlainShotgun));
    ASSERT_NE(combat->WeaponConfig(), nullptr);
    CombatWeaponView* view = combat->WeaponView();
    ASSERT_TRUE(view != nullptr && view->Visual() != nullptr);
    auto* pump = view->Visual()->GetComponent<ShotgunShellBehaviour>();
    ASSERT_NE(pump, nullptr);
    ASSERT_TRUE(pump->shellVfx.Get() != nullptr && view->Visual()->slideTransform.Get() != nullptr);
    int shells = 0;
    bool slidBack = false;
    bool wasPlaying = false;
    ASSERT_TRUE(session->RunUntil(
        [&] {
            const bool playing = pump->shellVfx->IsPlaying();
            shells += playing && !wasPlaying ? 1 : 0;
            wasPlaying = playing;
            slidBack = slidBack || view->Visual()->slideTransform->LocalPosition().x < -0.05F;
            return shells >= 1 && slidBack;
        },
        60 * 20, kFrame))
        << shells << " shells, slide back " << slidBack;
    Frames(30);
    EXPECT_EQ(view->Visual()->slideTransform->LocalPosition(), engine::Vector3::zero)
        << "the slide is home again";
}

}  // namespace
}  // namespace game
