/*
 * Checks which introduction steps a server-backed session reports as the harvest tool is upgraded.
 * The fixture saves a player holding the tool at a chosen level, runs to the hub, and reads the
 * reported steps back from the plugin's recorded events. The test compares the list before and
 * after its own actions, so steps sent during login do not count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/schema/JsonInterop.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "hub/buildings/CampBehaviour.h"
#include "hub/buildings/IRepairableFacade.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/flow/composition/CampBuildings.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/ServerBackedSession.h"

namespace game {
namespace {

// Used for both the stored weapon and currentWeaponId, so the saved player has this tool in hand.
constexpr const char* kTool = "9e53a97b-3cd2-58cd-a46d-9ea952e06e77";

// The shipped camp carries the trigger: through the real hub and senders its steps reach the
// SDK's plugin.
class IntroductionStepsInGame : public session_test::ServerBackedSession {
protected:
    IntroductionStepsInGame() : ServerBackedSession("intro-steps-in-game") {}

    // Boot comes first because the settings belong to the session's host, and the save must be in
    // place before RunToHub loads it.
    void BootWithToolAt(int level) {
        Boot();
        InventorySaveData stock;
        stock.weapons.push_back(WeaponSaveData{std::string(kTool), level});
        stock.currentWeaponId = kTool;
        ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, stock)).Ok());
        RunToHub();
    }
    CampBehaviour& Camp() {
        CampBehaviour* camp = session_test::CampOf(Project<IRepairableFacade>());
        if (camp == nullptr) {
            throw std::logic_error("the camp hub has no camp");
        }
        return *camp;
    }
    // The contexts of the "introduction_step" envelopes the plugin was handed.
    std::vector<std::string> Steps() {
        std::vector<std::string> steps;
        for (const auto& event : session->Host().VantrelPlugin().EventsNamed("introduction_step")) {
            // An envelope without a context gives an empty string, so it still appears in the list
            // and would break an exact match.
            steps.push_back(engine::ParseBoundedJson(event.envelopeJson).value("context", ""));
        }
        return steps;
    }
};

TEST_F(IntroductionStepsInGame, TheCampsUpgradeAtToolLevelTwoAndTheToolReachingThreeAreSteps) {
    BootWithToolAt(2);
    const std::vector<std::string> before = Steps();
    ASSERT_THAT(before, ::testing::Contains("2")) << "the login's step";

    // Raised by hand while the tool is still at level 2, since the level matters to the step
    // reported.
    Camp().OnUpgradeStarted.Raise();
    Project<IHarvestToolUpgrade>().UpgradeToLevel(3);
    // Reaching level 4 is the counter-case: it must add no step.
    Project<IHarvestToolUpgrade>().UpgradeToLevel(4);

    std::vector<std::string> after = Steps();
    // Drops the steps seen earlier by count, as the event list only grows. If one was there before
    // and three are there now, the last two remain, and ElementsAre fixes their order.
    after.erase(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(before.size()));
    EXPECT_THAT(after, ::testing::ElementsAre("21", "22"));
}

}  // namespace
}  // namespace game
