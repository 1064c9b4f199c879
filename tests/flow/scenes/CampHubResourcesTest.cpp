/*
 * Plays the whole game over a prepared save and follows the camp's wood piles through hits, death,
 * effects and a reboot. The fixture's constructor writes the save before a test starts the
 * session, and each test then waits for the harvesting state before it looks up any pile. Hits go
 * straight to the pile, while death, the grid's rescan and the effects need frames to pass, so the
 * tests poll for them. What survives a reboot is read from piles looked up anew.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "audiofx/vfx/ParticleController.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/StoredSettings.h"
#include "engine/storage/WriteBatch.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/states/IGameStateMachine.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/save/SaveDataRegistry.h"
#include "tests/flow/composition/DurableLocalSave.h"
#include "tests/flow/composition/SessionFixture.h"
#include "tests/flow/scenes/ScenePiles.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {
namespace {

// The camp's wood piles as the shipped scene places them.
constexpr const char* kDamagedPile = "7d0c3f52-9a41-4e1b-b6a2-51c0e8f4a101";
constexpr const char* kDestroyedPile = "7d0c3f52-9a41-4e1b-b6a2-51c0e8f4a102";

// The whole game over the shipped data, for a player past the tutorial.
class CampHubResources : public session_test::Session {
protected:
    // Writes a freshly created record under the key of each registered save type, then lets
    // StoreHubPlayer put the hub player on top; the other order would overwrite that player with
    // blank records. The check is an EXPECT because a fatal assertion cannot be used in a
    // constructor.
    CampHubResources() {
        engine::WriteBatch batch;
        for (const SaveRecordType* type : SaveDataRegistry::Types()) {
            batch.SetString(type->Key(), type->Write(*type->Create()));
        }
        EXPECT_TRUE(session->Host().Settings().Apply(batch).Ok());
        StoreHubPlayer();
    }

    ResourceBehaviour* Pile(const std::string& id) { return FindPile(session->World(), id); }
    void Hit(ResourceBehaviour& pile, int damage) {
        pile.GetHarvestingHit(pile, HarvestingHitInfo{1, damage});
    }
    // Whether the camp's grid lets agents through the cell under the object.
    static bool Walkable(const engine::GameObject& object) {
        // A missing navigation system, a missing first graph and a position outside the grid all
        // give false, so a true answer also proves that the grid is there.
        engine::NavigationSystem* navigation = engine::NavigationSystem::Active();
        const engine::GridGraph* grid = navigation != nullptr ? navigation->GraphAt(0) : nullptr;
        const std::optional<engine::GridNode> cell =
            grid != nullptr ? grid->NodeContaining(object.transform()->Position()) : std::nullopt;
        return cell.has_value() && grid->IsWalkable(cell->index);
    }
    // Effect copies playing under the scene's effect pool whose object is named so.
    int Playing(const std::string& name) {
        int playing = 0;
        for (ParticleController* effect :
             session->World().FindObjectsOfType<ParticleController>(false)) {
            // The search is asked to leave out inactive objects, so a copy that has switched
            // itself off no longer counts.
            playing += effect->gameObject()->Name().find(name) != std::string::npos ? 1 : 0;
        }
        return playing;
    }
    void SaveAndWait() {
        ASSERT_TRUE(session_test::SaveLocallyUntilDurable(*session, Project<ISaveDataService>()));
    }
};

TEST_F(CampHubResources, ADamagedPileKeepsItsHealthAndADestroyedOneStaysGoneAfterAReboot) {
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    ResourceBehaviour* damaged = Pile(kDamagedPile);
    ResourceBehaviour* destroyed = Pile(kDestroyedPile);
    ASSERT_NE(damaged, nullptr);
    ASSERT_NE(destroyed, nullptr);
    ASSERT_EQ(damaged->CurrentHealth(), 45);
    // The cell must be seen blocked before the hit; otherwise finding it walkable after the pile's
    // death would prove nothing.
    ASSERT_TRUE(
        session->RunUntil([&] { return !Walkable(*destroyed->gameObject()); }, 30, 1.0F / 60.0F))
        << "the entry rescan leaves the pile's cells blocked";
    // Both piles start with 45 health: 12 damage leaves 33 here, while 45 on the next line takes
    // everything.
    Hit(*damaged, 12);
    Hit(*destroyed, 45);
    EXPECT_EQ(damaged->CurrentHealth(), 33);
    // Death follows the last hit with a delay, so up to two seconds of frames are allowed for it.
    ASSERT_TRUE(session->RunUntil([&] { return destroyed->IsDead(); }, 120, 1.0F / 60.0F));
    EXPECT_FALSE(destroyed->gameObject()->ActiveSelf());
    EXPECT_TRUE(Walkable(*destroyed->gameObject()));  // the local rescan of its death
    // The save has to be durable before the reboot, or the reload could read the state from before
    // the hits.
    SaveAndWait();

    Project<IGameStateMachine>().RebootGame();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    // Both piles are looked up again, since the earlier pointers belong to the scene before the
    // reboot.
    ResourceBehaviour* reloadedDamaged = Pile(kDamagedPile);
    ResourceBehaviour* reloadedDestroyed = Pile(kDestroyedPile);
    ASSERT_NE(reloadedDamaged, nullptr);
    ASSERT_NE(reloadedDestroyed, nullptr);
    EXPECT_EQ(reloadedDamaged->CurrentHealth(), 33);
    EXPECT_EQ(reloadedDamaged->MaxHealth(), 45);
    EXPECT_FALSE(reloadedDestroyed->gameObject()->ActiveSelf());
    EXPECT_EQ(reloadedDestroyed->CurrentHealth(), 0);
    // A third pile that was never hit must still stand, which shows that the reload removes only
    // what was destroyed.
    EXPECT_TRUE(Pile("7d0c3f52-9a41-4e1b-b6a2-51c0e8f4a103")->gameObject()->ActiveSelf());
}

TEST_F(CampHubResources, AStruckPileSparksAndABrokenOneBurstsIntoItsDestructionEffect) {
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    ResourceBehaviour* pile = Pile(kDestroyedPile);
    ASSERT_NE(pile, nullptr);
    Hit(*pile, 12);
    EXPECT_EQ(Playing("HitSparkVfx"), 1);
    // 12 and 33 add up to the pile's 45 health, so this second hit is the one that breaks it.
    Hit(*pile, 33);
    ASSERT_TRUE(session->RunUntil([&] { return Playing("Effects_ResourceDestroyed") == 1; }, 30,
                                  1.0F / 60.0F));
    ASSERT_TRUE(session->RunUntil([&] { return pile->IsDead(); }, 120, 1.0F / 60.0F));
    // The condition is never true, so all 120 frames run and give both effects two seconds to
    // finish.
    session->RunUntil([] { return false; }, 120, 1.0F / 60.0F);
    EXPECT_EQ(Playing("HitSparkVfx"), 0) << "each copy switches itself off when done";
    EXPECT_EQ(Playing("Effects_ResourceDestroyed"), 0);
    EXPECT_FALSE(log.Contains("ResourceVfxPlayer"));
    EXPECT_FALSE(log.Contains("Assign resource vfx"));
}

}  // namespace
}  // namespace game
