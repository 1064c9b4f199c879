#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "objectives/cinematics/Cinematic.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "tests/flow/scenes/HubStage.h"
#include "tests/support/CampObjectivesRuns.h"
#include "world/destructibles/HarvestingHitInfo.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {
namespace {

class CampHubWorkshopGateShot : public session_test::HubStage {
protected:
    void Watch() {
        started = {Project<ICinematicsService>().OnCinematicStart(),
                   [this](Cinematic& c) { played.push_back(c.gameObject()->Name()); }};
    }
    ResourceBehaviour* Gate() { return Named<ResourceBehaviour>("WorkshopGate"); }
    static void Wear(ResourceBehaviour& gate, int damage) {
        gate.TakeDamage(DamageArgs(damage, nullptr, &gate));
    }

    std::vector<std::string> played;
    engine::ScopedSubscription started;
};

// Worn, the workshop's gate plays nothing; broken, it plays a short shot through the gateway
// half a second after it has fallen. The gate stays broken after a reboot, and the shot does not
// play again.
TEST_F(CampHubWorkshopGateShot, BreakingTheGateShowsTheLotBehindItOnce) {
    ASSERT_NO_FATAL_FAILURE(Boot({camp_runs::kDoorObjective, camp_runs::kToolObjective}));
    Watch();
    ResourceBehaviour* gate = Gate();
    ASSERT_NE(gate, nullptr);
    ICinematicsService& cinematics = Project<ICinematicsService>();

    Wear(*gate, gate->MaxHealth() / 2);
    Frames(60);
    EXPECT_TRUE(played.empty()) << "a worn gate plays nothing";
    Wear(*gate, gate->MaxHealth());
    ASSERT_LE(gate->CurrentHealth(), 0);
    // The shot waits for the gate's fall to end, then half a second more.
    ASSERT_TRUE(session->RunUntil([&] { return gate->IsDead(); }, 240, kFrame));
    EXPECT_FALSE(gate->gameObject()->ActiveSelf()) << "the gate is down";
    EXPECT_TRUE(played.empty());
    Frames(20);
    EXPECT_TRUE(played.empty()) << "the shot waits half a second";
    ASSERT_TRUE(session->RunUntil([&] { return !played.empty(); }, 60, kFrame));
    EXPECT_EQ(played, std::vector<std::string>{"WorkshopGateBreak"});
    ASSERT_TRUE(session->RunUntil([&] { return !cinematics.IsShowingCinematic(); }, 600, kFrame));

    ASSERT_NO_FATAL_FAILURE(SaveAndReboot());
    Watch();
    played.clear();
    ASSERT_NE(Gate(), nullptr);
    EXPECT_EQ(Gate()->CurrentHealth(), 0) << "the gate stays broken";
    EXPECT_FALSE(Gate()->gameObject()->ActiveSelf());
    Frames(120);
    EXPECT_TRUE(played.empty()) << "seen once, when it broke";
}

}  // namespace
}  // namespace game
