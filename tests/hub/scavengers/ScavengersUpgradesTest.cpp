/*
 * Tests the rules for starting, skipping, claiming and locking upgrade tasks, and how claims move
 * the level. Progress is kept in the save record as a level index and a task index, and tasks
 * below that position count as claimed. The fixture writes claim and level events into one shared
 * list, so tests can check their order as well as their number. Most tests place a task in the
 * past with the rig instead of paying for it and waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/hub/scavengers/ScavengersRig.h"

namespace scavengers_test {
namespace {

class ScavengersUpgrades : public ::testing::Test {
protected:
    ScavengersUpgrades() {
        rig.upgrades.OnUpgradeClaim().Subscribe([this](int level, int task) {
            // Written as level, dot, task: "claim 1.2" is task 2 of level 1, both counted from
            // zero.
            events.push_back("claim " + std::to_string(level) + "." + std::to_string(task));
        });
        rig.upgrades.OnNewLevel().Subscribe(
            [this](int level) { events.push_back("level " + std::to_string(level)); });
    }
    ScavengersRig rig;
    std::vector<std::string> events;
};

TEST_F(ScavengersUpgrades, ClaimingTheLastTaskOpensTheNextLevel) {
    // Started 40000 seconds ago, beyond the 36000 the task takes, so it can be claimed.
    rig.StartedAgo(0, 1, 40000);
    // Task 1 is claimed although task 0 never was. The index moves to 2, and that alone makes task
    // 0 read as claimed.
    rig.upgrades.FinishUpgrade(0, 1);
    EXPECT_EQ(rig.Record()->currentUpgradeIndex, 2);
    EXPECT_TRUE(rig.upgrades.IsUpgradeClaimed(0, 1));
    EXPECT_TRUE(rig.upgrades.IsUpgradeClaimed(0, 0)) << "everything below the index";

    rig.StartedAgo(1, 2, 36000);
    // Task 2 is the last of level 1, so the level index becomes 2 and the task index returns to 0,
    // even though the record was still at level 0 before this claim.
    rig.upgrades.FinishUpgrade(1, 2);
    EXPECT_EQ(rig.Record()->currentLevelIndex, 2);
    EXPECT_EQ(rig.Record()->currentUpgradeIndex, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"claim 0.1", "claim 1.2", "level 2"}));
    // Levels 0 and 1 are the configured ones, so index 2 has no configuration, yet its experience
    // total still answers with a value instead of failing.
    EXPECT_EQ(rig.upgrades.GetConfig(2), nullptr);
    EXPECT_EQ(rig.upgrades.GetTotalExperienceForLevel(2), 1000);
    EXPECT_EQ(rig.upgrades.GetClaimedExperienceForLevel(2), 0);
    EXPECT_EQ(rig.upgrades.GetClaimedExperienceForLevel(1),
              rig.upgrades.GetTotalExperienceForLevel(1));
    EXPECT_EQ(rig.calculator.GetScavengersUpgradeItemFind(), 20);
}

TEST_F(ScavengersUpgrades, ClaimAtAnExtraLevelOrderTheEventsBeforeTheNewLevel) {
    // A third level beyond the shipped two: claiming its last task gives level 3.
    auto config = std::const_pointer_cast<ScavengersConfig>(rig.configs.service.ScavengersConfig());
    // The service hands out a pointer to const, so the cast is what allows this test to extend its
    // configuration. The standard lets a vector append a copy of its own last element, even when
    // it has to reallocate.
    config->levelConfigs.push_back(config->levelConfigs.back());
    rig.StartedAgo(2, 2, 36000);
    rig.upgrades.FinishUpgrade(2, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"claim 2.2", "level 3"}));
    EXPECT_EQ(rig.Record()->currentLevelIndex, 3);
    EXPECT_EQ(rig.Record()->currentUpgradeIndex, 0);
}

TEST_F(ScavengersUpgrades, AStartIsPaidOnceAndOnlyWhenEveryRequirementIsHeld) {
    rig.stock.Hold("Wood", 100);
    // The wood is sufficient but the metal is not. All requirements must be checked before the
    // first is paid, or the wood would be lost here.
    rig.upgrades.StartUpgrade(0, 0);  // Metal is missing
    EXPECT_FALSE(rig.upgrades.IsUpgradeInProgress(0, 0));
    EXPECT_EQ(rig.stock.Amount("Wood"), 100) << "nothing paid";
    EXPECT_TRUE(rig.log.Contains("nothing was paid"));

    rig.stock.Hold("Metal", 100);
    rig.upgrades.StartUpgrade(0, 0);
    // The second start must be refused before payment. One payment takes 20 wood and 10 metal from
    // the 100 of each; a second would leave 60 and 80.
    rig.upgrades.StartUpgrade(0, 0);
    EXPECT_TRUE(rig.log.Contains("Upgrade is already in the progress"));
    EXPECT_EQ(rig.stock.Amount("Wood"), 80);
    EXPECT_EQ(rig.stock.Amount("Metal"), 90);
    EXPECT_DOUBLE_EQ(rig.upgrades.GetUpgradeSecondsLeft(0, 0), 36000.0);
}

TEST_F(ScavengersUpgrades, IndexesOutsideTheConfigurationAreRefused) {
    // One past the last task of level 0, one past the last level, and a negative level.
    for (const auto& [level, task] : std::vector<std::pair<int, int>>{{0, 3}, {2, 0}, {-1, 0}}) {
        // Cleared per pair, so a message logged for an earlier pair cannot satisfy the check of
        // this one.
        rig.log.Clear();
        rig.upgrades.StartUpgrade(level, task);
        EXPECT_FALSE(rig.upgrades.IsUpgradeInProgress(level, task)) << level << "." << task;
        EXPECT_TRUE(rig.log.Contains("no configured upgrade")) << level << "." << task;
    }
    rig.upgrades.FinishUpgrade(0, 0);
    EXPECT_TRUE(rig.log.Contains("Upgrade is not in the progress"));
    EXPECT_EQ(rig.Record()->currentUpgradeIndex, 0);
}

TEST_F(ScavengersUpgrades, SkipEndsTheTaskNow) {
    rig.StartedAgo(0, 0, 100);
    rig.upgrades.SkipUpgrade(0, 0);
    const double left = rig.upgrades.GetUpgradeSecondsLeft(0, 0);
    EXPECT_LE(left, 0.0);
    // The end is moved to the present, with less than a second of slack, and not far into the
    // past.
    EXPECT_GT(left, -1.0);
    rig.upgrades.FinishUpgrade(0, 0);
    EXPECT_TRUE(rig.upgrades.IsUpgradeClaimed(0, 0));
}

TEST_F(ScavengersUpgrades, LockingFollowsThePreviousTask) {
    EXPECT_FALSE(rig.upgrades.IsLevelUpgradeLocked(0, 0));
    // The first task of a level has no previous task to wait for, so it reads as unlocked even
    // while the record is still at level 0.
    EXPECT_FALSE(rig.upgrades.IsLevelUpgradeLocked(1, 0));
    EXPECT_TRUE(rig.upgrades.IsLevelUpgradeLocked(0, 1));
    rig.StartedAgo(0, 0, 36000);
    rig.upgrades.FinishUpgrade(0, 0);
    EXPECT_FALSE(rig.upgrades.IsLevelUpgradeLocked(0, 1));
    EXPECT_TRUE(rig.upgrades.IsLevelUpgradeLocked(0, 2));
    // Moving the record to level 1 directly completes level 0, which unlocks its task 2 although
    // task 1 was not claimed.
    rig.Record()->currentLevelIndex = 1;
    EXPECT_FALSE(rig.upgrades.IsLevelUpgradeLocked(0, 2)) << "a completed level";
}

TEST_F(ScavengersUpgrades, ForcedLevelChangesStayWithinTheConfiguration) {
    rig.upgrades.ForceIncreaseLevel();
    // The index is held at 1, but the event is still raised. The two decreases behave the same way
    // at 0, which gives four events for two real changes.
    rig.upgrades.ForceIncreaseLevel();  // level 1 is the last configured one
    EXPECT_EQ(rig.upgrades.GetCurrentLevelIndex(), 1);
    rig.upgrades.ForceDecreaseLevel();
    rig.upgrades.ForceDecreaseLevel();
    EXPECT_EQ(rig.upgrades.GetCurrentLevelIndex(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"level 1", "level 1", "level 0", "level 0"}));
}

}  // namespace
}  // namespace scavengers_test
