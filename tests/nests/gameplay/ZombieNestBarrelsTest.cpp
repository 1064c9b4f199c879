/*
 * Runs real regular and final barrels through their life: health set on creation, loot dropped
 * under hits, removal from the registry on breaking, and the waypoint and arrow that follow the
 * next barrel. The saved state and the tool must be prepared before a barrel is made, because the
 * barrel takes them up at that point. Results are read from the run's registry, the save, the
 * recorded drops and guidance calls, and the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "nests/gameplay/ZombieNestFinalBarrel.h"
#include "nests/gameplay/ZombieNestRegularBarrel.h"
#include "tests/nests/gameplay/BarrelFixture.h"

namespace game::nestplay_test {

class ZombieNestBarrels : public BarrelFixture {};

// An untouched barrel gets the tool's damage times a fixed number of hits as its health, 9 for a
// regular barrel and 15 for a final one. With 500 saved, the maximum stays at the configured value
// and only the current health is 500.
TEST_F(ZombieNestBarrels, AnUntouchedBarrelTakesItsHitsOfTheToolAndADamagedOneKeepsItsHealth) {
    struct Case {
        const char* guid;
        bool final;
        int toolLevel;
        int savedHealth;  // 0: none saved
        int maxHealth;
        int health;
    };
    const Case cases[] = {
        {"regular-untouched", false, 1, 0, kToolDamage * 9, kToolDamage * 9},
        {"final-untouched", true, 1, 0, kToolDamage * 15, kToolDamage * 15},
        {"regular-damaged", false, 1, 500, kConfiguredHealth, 500},
        {"tool-without-damage", false, 2, 0, kConfiguredHealth, kConfiguredHealth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guid);
        // Tool level and saved health must be set before the barrel is made, since its health is
        // read straight afterwards.
        tool.level = c.toolLevel;
        if (c.savedHealth > 0) {
            saveService.UpdateDamagedResource(c.guid, c.savedHealth);
        }
        // The two branches give sibling types, which a conditional cannot join by itself; casting
        // one to the base lets the other convert to it.
        ZombieNestBarrelBase& barrel = c.final
                                           ? static_cast<ZombieNestBarrelBase&>(
                                                 MakeBarrel<ZombieNestFinalBarrel>(c.guid, 1.0F))
                                           : MakeBarrel<ZombieNestRegularBarrel>(c.guid, 1.0F);
        EXPECT_EQ(barrel.Resource()->MaxHealth(), c.maxHealth);
        EXPECT_EQ(barrel.Resource()->CurrentHealth(), c.health);
    }
    // Counted over all four cases: only the tool level without damage falls back to the configured
    // health and says so.
    EXPECT_EQ(log.Count("the barrel keeps its configured health"), 1);
}

TEST_F(ZombieNestBarrels, OnlyMutagenDropsLowerTheBarrelsSavedAmount) {
    rig.save.SetMutagenInBarrel("b1", 10);
    ResourceDropStage stage;
    stage.resourceDropInfo = {{4, Mutagen()}, {3, Wood()}};
    ZombieNestRegularBarrel& barrel = MakeBarrel<ZombieNestRegularBarrel>("b1", 1.0F, {stage});

    // Nine hits are all that a regular barrel takes, so its single stage has dropped by the end.
    Hit(barrel, 9);

    // Small amounts fly one by one.
    EXPECT_EQ(std::count(items.drops.begin(), items.drops.end(), "1 Mutagen"), 4);
    EXPECT_EQ(std::count(items.drops.begin(), items.drops.end(), "1 Wood"), 3);
    // 10 saved less the 4 Mutagen dropped; the 3 Wood leave the amount alone.
    EXPECT_EQ(rig.save.GetMutagenInBarrel("b1"), 6);
}

TEST_F(ZombieNestBarrels, ABrokenBarrelLeavesTheRegistryBeforeItsDeathAndTheGuidanceMovesOn) {
    std::vector<std::string> events;
    run.barrels.OnBarrelUnregistered().Subscribe([&events](IZombieNestBarrel& barrel) {
        events.push_back("unregistered " + barrel.Guid());
    });
    ZombieNestRegularBarrel& near = MakeBarrel<ZombieNestRegularBarrel>("near", 5.0F);
    ZombieNestFinalBarrel& last = MakeBarrel<ZombieNestFinalBarrel>("last", 20.0F);
    // Both kinds are cast to the base so that one list can hold them and one handler can record
    // either death.
    for (ZombieNestBarrelBase* barrel :
         {static_cast<ZombieNestBarrelBase*>(&near), static_cast<ZombieNestBarrelBase*>(&last)}) {
        barrel->OnDeath().Subscribe(
            [&events](ZombieNestBarrelBase& dead) { events.push_back("death " + dead.Guid()); });
    }
    // The barrel at 5 comes before the one at 20, so the guidance starts there.
    EXPECT_EQ(waypoints.calls.back(), "add near pulsating");
    EXPECT_EQ(arrow.target, near.transform());

    // One hit short of nine: damage alone must neither unregister the barrel nor report its death.
    Hit(near, 8);
    EXPECT_TRUE(events.empty());
    Hit(near, 1);
    // The order matters: a death handler that looks at the registry no longer finds the dead
    // barrel in it.
    EXPECT_EQ(events, (std::vector<std::string>{"unregistered near", "death near"}));
    EXPECT_EQ(waypoints.calls.back(), "add last pulsating");
    EXPECT_EQ(arrow.target, last.transform());

    // The final barrel takes 15 hits. With no barrel left the marker is removed and the arrow's
    // target becomes null.
    Hit(last, 15);
    EXPECT_EQ(waypoints.calls.back(), "remove type 7");
    EXPECT_EQ(arrow.target, nullptr);
    EXPECT_TRUE(run.barrels.Barrels().empty());
    EXPECT_TRUE(run.barrels.FinalBarrels().empty());
}

// A continued run draws its excess barrels from the same list as the first run did, so a
// barrel broken then must be listed while they are drawn, though its resource switched it off.
TEST_F(ZombieNestBarrels, ABarrelBrokenInTheSavedRunIsListedUntilTheBuildDropsIt) {
    // Must come before the barrel is made, which finds itself destroyed in the save and ends up
    // inactive.
    saveService.AddToDestroyedResources("broken");
    ZombieNestRegularBarrel& broken = MakeBarrel<ZombieNestRegularBarrel>("broken", 1.0F);
    ZombieNestRegularBarrel& standing = MakeBarrel<ZombieNestRegularBarrel>("standing", 2.0F);
    ASSERT_FALSE(broken.gameObject()->ActiveSelf());
    EXPECT_EQ(run.barrels.Barrels(), (std::vector<IZombieNestBarrel*>{&broken, &standing}));

    // Drops the listed barrels that are not in play. The guidance then points at standing,
    // although broken was the nearer of the two.
    run.barrels.UnregisterBarrelsOutOfPlay();
    EXPECT_EQ(run.barrels.Barrels(), (std::vector<IZombieNestBarrel*>{&standing}));
    EXPECT_EQ(waypoints.calls.back(), "add standing pulsating");

    // Drawn as excess instead, it leaves at once.
    standing.SetActive(false);
    EXPECT_TRUE(run.barrels.Barrels().empty());
}

TEST_F(ZombieNestBarrels, ABarrelWithoutItsLootReferenceIsLoggedAndNotRegistered) {
    // The last argument leaves out the loot reference. Such a barrel stays out of the registry, so
    // the guidance and the mutagen sum never meet it.
    MakeBarrel<ZombieNestRegularBarrel>("lootless", 1.0F, {}, false);

    EXPECT_TRUE(run.barrels.Barrels().empty());
    EXPECT_EQ(log.Count("Zombie nest barrel Barrel lootless has no resource or loot drop"), 1);
}

}  // namespace game::nestplay_test
