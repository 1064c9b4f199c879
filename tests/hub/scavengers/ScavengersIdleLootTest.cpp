/*
 * Drives the idle-loot button and panel of the scavengers screen through the real idle service,
 * with the clock and the balance set by hand. A test moves the rig's clock, lets one frame run so
 * that the widgets refresh, then reads texts, cells and button states. The idle service has to be
 * initialised before a panel opens, which the fixture does afresh for each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/hub/scavengers/ScavengersScreenFixture.h"
#include "ui/core/Button.h"

namespace scavengers_test {
namespace {

class ScavengersIdlePanel : public ScavengersScreen {
protected:
    ScavengersIdlePanel() { rig.idle.Initialize(); }
    int Minimum() { return rig.Balance().minSecondsToClaimIdleRewards; }
    bool HintShown() const { return idlePanel->timeLeftToClaimText->gameObject()->ActiveSelf(); }
};

TEST_F(ScavengersIdlePanel, TheCapReadsInWholeHours) {
    struct Case {
        int cap;
        std::string shown;
    };
    for (const Case& c :
         {Case{25200, "MAX_IDLE_EXPLORATION 7"}, Case{5400, "MAX_IDLE_EXPLORATION 1"}}) {
        // Part hours are cut off, not rounded: 25200 s is 7 h, while 5400 s is 1.5 h and must read
        // 1.
        rig.Balance().maxIdleExplorationTimeInSeconds = c.cap;
        idlePanel->Open();
        EXPECT_EQ(Text(idlePanel->maxExplorationTimeText), c.shown);
        idlePanel->Close();
    }
}

TEST_F(ScavengersIdlePanel, TheMinimumPassingWhileOpenShowsTheLootAndTheClaimWithinAFrame) {
    Open();
    idlePanel->Open();
    Frames(1);
    EXPECT_TRUE(HintShown());
    EXPECT_TRUE(idlePanel->Cells().Cells().empty());
    EXPECT_FALSE(idlePanel->claimButton->Interactable());

    // The clock moves by exactly the minimum, so the limit itself must already count.
    rig.Pass(Minimum());
    Frames(1);
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(idlePanel->Cells().Cells().size(), 2U);
    EXPECT_TRUE(idlePanel->claimButton->Interactable());
}

TEST_F(ScavengersIdlePanel, AtTheCapTheTimeReadsMaxAndTheButtonShowsItsBadge) {
    Open();
    rig.Pass(rig.Balance().maxIdleExplorationTimeInSeconds);
    idlePanel->Open();
    Frames(1);
    const std::string shown = Text(idlePanel->progressText);
    EXPECT_NE(shown.find("(MAX)"), std::string::npos) << shown;
    EXPECT_TRUE(idleButton->lootNotification->ActiveSelf());
}

TEST_F(ScavengersIdlePanel, AClaimPaysTheIdleRewardRestartsTheRingAndHidesThePanel) {
    Open();
    rig.Pass(Minimum() * 2);
    idleButton->ForceClick();
    ASSERT_TRUE(idlePanel->gameObject()->ActiveSelf());
    Click(idlePanel->claimButton);
    EXPECT_FALSE(idlePanel->gameObject()->ActiveSelf());
    ASSERT_FALSE(rewards.grants.empty());
    EXPECT_NE(rewards.grants[0].find("(scavengers_idle_reward)"), std::string::npos);
    // The clock stands still during the claim, so a restarted count reads exactly 0.
    EXPECT_EQ(rig.idle.GetTimePassedInSeconds(), 0);
}

}  // namespace
}  // namespace scavengers_test
