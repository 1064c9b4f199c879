/*
 * Checks how the nest tracker filters a requested set of enemy kinds against the caps in the
 * combat balance. The tests list enemies in a bare registry, set the nest active or not, and pass
 * a flag set through the filter. The filter either leaves the set as asked or empties it whole.
 * Caps are read from the live configuration, so a test can replace them after the tracker has been
 * built.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorView.h"
#include "combat/enemies/EnemyRegistryService.h"
#include "combat/enemies/IEnemyFacade.h"
#include "config/balance/CombatBalance.h"
#include "config/balance/EnemyType.h"
#include "config/balance/EnemyWeight.h"
#include "config/records/EnemyConfigs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "nests/gameplay/ZombieNestsEnemyTrackerService.h"
#include "tests/nests/core/NestsCoreRig.h"

namespace game::nestplay_test {

// The enemy services with only their registry; the rest must not be reached.
class ListedEnemies final : public IEnemyFacade {
public:
    void Register(ActorEnemy&) override {}
    void Unregister(ActorEnemy&) override {}
    int GlobalLevel() const override { return 1; }
    IEnemySpawningService& Spawning() override { std::abort(); }
    IEnemyCombatService& Combat() override { std::abort(); }
    IEnemyUnlockService& Unlock() override { std::abort(); }
    IEnemyRegistryService& Registry() override { return registry; }
    IEnemyPool& Pool() override { std::abort(); }
    IEnemyGuidanceService& Guidance() override { std::abort(); }
    int GetAliveEnemyCount() override { std::abort(); }
    void SetEnemyLevel(int) override {}
    std::vector<const IEnemy*> GetBossEnemies() override { return {}; }
    void SetLastExpeditionEnemyLevel(ExpeditionZoneName) override {}
    bool IsAnyBossAlive() override { return false; }
    bool HasAnyEnemy() override { return !registry.Enemies().empty(); }
    ActorEnemy* GetClosestEnemyTo(const engine::Vector3&, std::span<ActorEnemy* const>) override {
        return nullptr;
    }
    EnemyRegistryService registry;
};

// Enemies listed in the enemy registry by kind, over the real nests core.
class ZombieNestsEnemyTracker : public ::testing::Test {
protected:
    // Adds to what is already listed, so successive calls accumulate: 5 jumpers and then 1 more
    // make 6.
    void List(EnemyType type, int count) {
        auto config = std::make_shared<EnemyConfig2>();
        config->enemyType = type;
        for (int i = 0; i < count; ++i) {
            engine::GameObject* object = world.CreateGameObject("Enemy");
            // Switched off before the components are added, so the enemy does not start up as a
            // live actor and is merely counted.
            object->SetActive(false);
            object->AddComponent<ActorView>()->SetConfig(
                engine::AssetRef<ActorConfig>("Enemy", config));
            auto* enemy = object->AddComponent<ActorEnemy>();
            enemy->Construct(enemies);
            // Goes straight to the registry because Register on the facade above does nothing.
            enemies.registry.Register(*enemy);
        }
    }
    // Returns a reference into the configuration the tracker holds, so assigning to it replaces
    // the rows for the existing tracker.
    std::vector<MaxAvailableEnemyAmount>& Caps() {
        return rig.configs.service.RemoteGameConfig().combatBalance.maxAvailableEnemyAmounts;
    }
    // The filter edits its argument in place; taking it by value leaves the caller's set alone and
    // returns the edited copy.
    EnemyType Filtered(EnemyType asked) {
        tracker.FilterAvailableEnemies(asked);
        return asked;
    }

    nests_test::NestsCoreRig rig;
    engine::World world;
    ListedEnemies enemies;
    ZombieNestsEnemyTrackerService tracker{enemies, rig.core, rig.configs.service};
    // Kinds are bit flags, so a set of kinds is the bitwise or of their values.
    const EnemyType walkerOrJumper = static_cast<EnemyType>(static_cast<int>(EnemyType::Walker) |
                                                            static_cast<int>(EnemyType::Jumper));
};

TEST_F(ZombieNestsEnemyTracker, AKindAtItsCapEmptiesTheSetInAnActiveNestOnly) {
    rig.globalProgress.SetNestActive(true, true);
    // Five jumpers are under the configured cap and the set passes. The sixth reaches it, and
    // walkers are then refused along with jumpers.
    List(EnemyType::Jumper, 5);
    EXPECT_EQ(Filtered(walkerOrJumper), walkerOrJumper);

    List(EnemyType::Jumper, 1);
    EXPECT_EQ(Filtered(walkerOrJumper), EnemyType{});

    // The six jumpers remain listed; the inactive nest alone lifts the cap.
    rig.globalProgress.SetNestActive(false, false);
    EXPECT_EQ(Filtered(walkerOrJumper), walkerOrJumper);
}

TEST_F(ZombieNestsEnemyTracker, ACapOfZeroClearsOnlyOnceOneOfTheKindIsListed) {
    rig.globalProgress.SetNestActive(true, true);
    // A count of 0 already equals this cap, yet nothing is cleared, because a kind with no listed
    // enemy is not compared with its cap.
    Caps() = {{EnemyType::Tank, 0}};
    EXPECT_EQ(Filtered(walkerOrJumper), walkerOrJumper);

    // The full kind need not be among those asked for: a tank at its cap empties a set of walkers
    // and jumpers.
    List(EnemyType::Tank, 1);
    EXPECT_EQ(Filtered(walkerOrJumper), EnemyType{});
}

TEST_F(ZombieNestsEnemyTracker, ACapRowOfNoSingleKindIsIgnoredAndLogged) {
    rig.globalProgress.SetNestActive(true, true);
    // Lists an enemy with the same combined value as the first row, so that row would clear the
    // set if it were honoured. Both rows combine two flags, and each is logged once in the single
    // filter call.
    List(walkerOrJumper, 1);
    Caps() = {{walkerOrJumper, 0}, {static_cast<EnemyType>(3), 0}};

    EXPECT_EQ(Filtered(EnemyType::Walker), EnemyType::Walker);
    EXPECT_EQ(rig.log.Count("names no enemy kind; it is ignored"), 2);
}

}  // namespace game::nestplay_test
