/*
 * Runs boss fights through the state machine over a rig of fakes, from loading the expedition to
 * leaving for the camp. The fixture hands the builder an arena with an introduction in it, and a
 * test takes one of these away or changes the fake registry to reach the other outcomes. Results
 * are read from the journal, the recorded scene loads, and the started and finished events kept by
 * the player fake.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "flow/states/BossFightState.h"
#include "flow/states/LoadExpeditionState.h"
#include "flow/states/RunRig.h"

namespace game::states_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

class BossFightStates : public RunRig {
protected:
    // The arena already exists here, since member initializers run before this body. The
    // introduction is placed under it, where the fight looks for it.
    BossFightStates() {
        arenaObject->transform()->SetParent(nullptr);
        introduction =
            engineWorld.CreateGameObject("Introduction")->AddComponent<BossIntroduction>();
        introduction->transform()->SetParent(arenaObject->transform());
        builder.arena = arenaObject;
    }
    // Asks for level 0 of the mall as a boss fight, completes the load by hand and runs frames
    // until the fight is up or has been given up.
    void StartFight() {
        machine->Enter<LoadExpeditionState, ExpeditionZoneName, int, ExpeditionType>(
            ExpeditionZoneName::ShoppingMall, 0, ExpeditionType::BossFight);
        FinishExpeditionLoad();
        RunFrames();
    }
    // Goes to LoadSceneState, which makes the machine leave the fight and so triggers the finished
    // event.
    void LeaveFight() {
        machine->EnterLoadSceneState(LoadSceneParameters("CampHub", false, {}, 0.5F));
    }

    engine::GameObject* arenaObject = engineWorld.CreateGameObject("Arena");
    BossIntroduction* introduction = nullptr;
};

TEST_F(BossFightStates, TheArenaIsBuiltIntroducedAndPlayedWithoutCountingAnAttempt) {
    StartFight();

    EXPECT_EQ(ActiveState(), "BossFightState");
    EXPECT_EQ(introduction->IntroducedBoss(), EnemyType::HotelBoss);
    EXPECT_FALSE(runDialogs.panButton->Interactable());
    // A boss fight leaves the zone's attempt count at zero and stores no unfinished run to come
    // back to.
    EXPECT_EQ(zones.record.attemptsCount, 0);
    EXPECT_FALSE(Expeditions()->unfinishedExpeditionData.has_value());
    EXPECT_THAT(journal, Not(Contains("expedition start sent for attempt 0")));
    EXPECT_TRUE(InOrder(
        journal, {"boss strategy", "level progress reset", "builder level 0",
                  "arena built in ShoppingMall", "map init", "progress curtain hidden after 0.3 s",
                  "navigation rescan", "open GameplayDialog", "open ExpeditionGameplayDialog",
                  "revive strategy 2", "curtain hidden over 0.2 s"}));
    ASSERT_EQ(player.started.size(), 1U);
    EXPECT_EQ(player.started[0].ZoneName, "ShoppingMall");
    EXPECT_EQ(player.started[0].BossName, "HotelBoss");
    EXPECT_EQ(player.started[0].Difficulty, 3);
}

TEST_F(BossFightStates, AZoneWithoutABossLevelSendsTheGameToTheCampWithoutLeavingARun) {
    arena.bossLevelConfig = nullptr;

    StartFight();

    // The second request is the way back to the camp after the expedition scene was loaded.
    EXPECT_THAT(scenes.loadRequests, ElementsAre("Expedition", "CampHub"));
    EXPECT_THAT(journal, Not(Contains("level left incomplete")));
    EXPECT_THAT(journal, Not(Contains("open GameplayDialog")));
    EXPECT_TRUE(log.Contains("boss fight ShoppingMall level 0 failed"));
}

// A boss fight that cannot be introduced is no fight: back to the camp, with the reason.
TEST_F(BossFightStates, AnArenaThatIsMissingOrHasNoIntroductionFailsTheBuild) {
    struct Case {
        const char* name;
        bool arenaBuilt;
        const char* reason;
    };
    for (const Case& c : {Case{"no arena", false, "could not be built"},
                          Case{"no introduction", true, "has no BossIntroduction"}}) {
        SCOPED_TRACE(c.name);
        // An object without an introduction, used only in the second case; the first gives the
        // builder null.
        engine::GameObject* bare = engineWorld.CreateGameObject("BareArena");
        builder.arena = c.arenaBuilt ? bare : nullptr;
        // Both cases share one rig, so requests and log are cleared, or the first case's entries
        // would count in the second.
        scenes.loadRequests.clear();
        log.Clear();

        StartFight();

        EXPECT_THAT(scenes.loadRequests, ElementsAre("Expedition", "CampHub"));
        EXPECT_TRUE(log.Contains(c.reason));
        EXPECT_NE(ActiveState(), "BossFightState");
        bare->Destroy();
    }
}

struct FinishCase {
    const char* name;
    std::vector<bool> bossesAlive;  // the registry's bosses, in order
    bool bossKilled;
};

// Each row runs on a fresh fixture, so the registry starts without bosses.
class FightFinish : public BossFightStates, public ::testing::WithParamInterface<FinishCase> {};

// Sent whatever follows the fight; only the registry's first boss decides.
TEST_P(FightFinish, ReportsTheFirstBossAndTheKillsAsTheyAreThen) {
    StartFight();
    // The bosses and kills are set after the start, so the finished event must read them when the
    // fight is left, not when it began.
    for (const bool alive : GetParam().bossesAlive) {
        arena.bosses.emplace_back(alive);
    }
    arena.kills = 4;

    LeaveFight();

    ASSERT_EQ(player.finished.size(), 1U);
    // With no boss registered the fight counts as won. Of {false, true} the dead first boss makes
    // it true, of {true, false} the living one makes it false.
    EXPECT_EQ(player.finished[0].BossKilled, GetParam().bossKilled);
    EXPECT_EQ(player.finished[0].KillsCount, 4);
    EXPECT_EQ(player.started[0].KillsCount, 0);
    EXPECT_EQ(player.finished[0].BossName, EnemyType::HotelBoss);
}

INSTANTIATE_TEST_SUITE_P(Registry, FightFinish,
                         ::testing::Values(FinishCase{"NoBossRegistered", {}, true},
                                           FinishCase{"FirstBossDead", {false, true}, true},
                                           FinishCase{"FirstBossAlive", {true, false}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BossFightStates, APauseHidesTheFightsHudUntilResumed) {
    StartFight();
    journal.clear();

    // Both dialogs close on the pause and come back in the same order, gameplay first.
    clock.OnGamePausedChanged().Raise(true);
    clock.OnGamePausedChanged().Raise(false);

    EXPECT_THAT(journal, ElementsAre("close GameplayDialog", "close ExpeditionGameplayDialog",
                                     "open GameplayDialog", "open ExpeditionGameplayDialog"));
}

}  // namespace
}  // namespace game::states_test
