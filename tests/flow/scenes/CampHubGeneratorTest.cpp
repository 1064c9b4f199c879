#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "hub/buildings/OfferAtBrokenBuilding.h"
#include "items/enhancer/EnhancerDialog.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "persistence/records/Resource.h"
#include "tests/flow/scenes/HubStage.h"
#include "world/triggers/PlayerProximityTrigger.h"

// The bunker generator at the end of the camp's story, on the shipped camp: it takes a repair
// only once the shed is open, and its repair brings up the enhancer's screen.
namespace game {
namespace {

constexpr const char* kShedLock = "3de6f655-b66b-444a-9dbc-d2ed10c767a5";
constexpr const char* kBunkerLight = "a8ddea24-0830-4be7-834e-84c8ef863377";
// The enhancer's own introduction starts once this story step is done.
constexpr const char* kEnhancerStep = "6636e547-8313-4e6a-b21b-d5d755bfff93";

// The camp's objectives before the shed's, in the registry's order.
std::vector<std::string> BeforeTheShed() {
    return {"9a70fb47-9290-4312-b302-65202970b5a4", "3e8b6c1d-52a7-4f09-8d4e-7a1c9b0f2e64",
            "af1a71fd-4bd8-4aab-bad7-3896b37bd1b6", "d142e005-b0a6-4394-a99f-3cc34d3d2d11",
            "d2698a0e-77d7-4504-b616-dd8727d606d2", "bf3fdd6b-8b5c-4ca2-b5e1-5692b16c1f2e"};
}

std::vector<std::string> With(std::vector<std::string> done, std::vector<std::string> more) {
    done.insert(done.end(), more.begin(), more.end());
    return done;
}

class CampHubGenerator : public session_test::HubStage {
protected:
    BunkerGeneratorBehaviour& Generator() {
        auto* generator = Named<BunkerGeneratorBehaviour>("BunkerGenerator");
        EXPECT_NE(generator, nullptr);
        return *generator;
    }
    bool Current(const char* objectiveId) {
        return session->RunUntil(
            [&] {
                Objective* current = Project<IObjectiveSystem>().GetCurrentObjective();
                return current != nullptr && current->Id() == objectiveId;
            },
            600, kFrame);
    }
    // The player stands in the generator's trigger as one it opens for: what brings up its
    // repair.
    bool OpensForThePlayer() {
        PlayerProximityTrigger* trigger = Generator().Proximity();
        return trigger != nullptr && trigger->PlayerInActivatedTrigger();
    }
    // Long enough by the generator for its trigger to fill.
    void StandByTheGenerator() {
        Stand(Generator().transform()->Position());
        Frames(150);
    }
    void WalkAway() {
        Stand({0.0F, 0.0F, 0.0F});
        Frames(30);
    }
    void RepairTheGenerator() {
        Project<IInventory>().GetResource("Wood")->Add(5, "test");
        Generator().PlaceResources("Wood", nullptr, {});
        Generator().StartAction();
        ASSERT_TRUE(Generator().IsRepairInProgress());
        Generator().FinishAction();
    }
    EnhancerDialog* Enhancer() { return SceneUi().GetDialog<EnhancerDialog>(); }
    // While held, counts the objective system's announcements of the generator's objective.
    [[nodiscard]] engine::ScopedSubscription ListenForTheLight() {
        return engine::ScopedSubscription(
            Project<IObjectiveSystem>().OnObjectiveCompleted(), [this](Objective& objective) {
                lightCompletions += objective.Id() == kBunkerLight ? 1 : 0;
            });
    }

    int lightCompletions = 0;
};

// With the shed still shut the generator's trigger does not open for a player beside it, so no
// repair is offered, and the hub map leaves it out; once the shed's lock is tapped open, the
// next approach opens it and the map shows it.
TEST_F(CampHubGenerator, TakesARepairOnlyOnceTheShedIsOpen) {
    ASSERT_NO_FATAL_FAILURE(Boot(BeforeTheShed()));
    ASSERT_TRUE(Current(kShedLock));
    StandByTheGenerator();
    EXPECT_FALSE(OpensForThePlayer()) << "the shed comes first";
    EXPECT_FALSE(Generator().CanBeShownInMap());

    WalkAway();
    Project<IObjectiveSystem>().GetCurrentObjective()->CompleteObjective();
    ASSERT_TRUE(Current(kBunkerLight));
    EXPECT_TRUE(Generator().CanBeShownInMap());
    StandByTheGenerator();
    EXPECT_TRUE(OpensForThePlayer());
}

// The generator repaired while it is the camp's objective opens the enhancer on its trinkets;
// the next start, with the objective behind, opens nothing.
TEST_F(CampHubGenerator, ItsRepairOpensTheEnhancerOnceAndTheNextStartDoesNot) {
    ASSERT_NO_FATAL_FAILURE(Boot(With(BeforeTheShed(), {kShedLock})));
    ASSERT_TRUE(Current(kBunkerLight));
    ASSERT_NE(Enhancer(), nullptr) << "the camp holds the enhancer's screen";
    EXPECT_FALSE(Enhancer()->IsActive());

    {
        const engine::ScopedSubscription listening = ListenForTheLight();
        ASSERT_NO_FATAL_FAILURE(RepairTheGenerator());
        ASSERT_TRUE(session->RunUntil([&] { return lightCompletions == 1; }, 600, kFrame));
        ASSERT_TRUE(Enhancer()->IsActive()) << "opened as the objective completes";
        EXPECT_EQ(Enhancer()->CurrentPage(), EnhancerDialog::Page::Enhancement);
        ASSERT_TRUE(Project<ICompletedObjectives>().IsObjectiveCompleted(kBunkerLight));
        Enhancer()->Close();
        Frames(30);
    }

    ASSERT_NO_FATAL_FAILURE(Reboot());
    Frames(300);
    EXPECT_FALSE(Enhancer()->IsActive());
}

// A player who has met the enhancer through its own introduction is not shown its screen again
// by the repair.
TEST_F(CampHubGenerator, ItsRepairOpensNoEnhancerForAPlayerWhoMetItAlready) {
    ASSERT_NO_FATAL_FAILURE(Boot(With(BeforeTheShed(), {kShedLock, kEnhancerStep})));
    ASSERT_TRUE(Current(kBunkerLight));
    const engine::ScopedSubscription listening = ListenForTheLight();
    ASSERT_NO_FATAL_FAILURE(RepairTheGenerator());
    ASSERT_TRUE(session->RunUntil([&] { return lightCompletions == 1; }, 600, kFrame));
    Frames(60);
    EXPECT_FALSE(Enhancer()->IsActive());
}

// A save from before the gate may hold the generator's repair running with the shed still shut:
// after the restart its trigger opens for the player all the same, so the repair can be claimed
// when done; once claimed the gate holds again until the shed opens.
TEST_F(CampHubGenerator, ARepairRunningInASaveFromBeforeTheGateStaysClaimable) {
    ASSERT_NO_FATAL_FAILURE(Boot(BeforeTheShed()));
    Project<IInventory>().GetResource("Wood")->Add(5, "test");
    Generator().PlaceResources("Wood", nullptr, {});
    Generator().StartAction();
    ASSERT_TRUE(Generator().IsRepairInProgress());
    ASSERT_NO_FATAL_FAILURE(Reboot());
    ASSERT_TRUE(Current(kShedLock));
    ASSERT_TRUE(Generator().IsRepairInProgress()) << "the save holds the running repair";

    StandByTheGenerator();
    EXPECT_TRUE(OpensForThePlayer()) << "the running repair is claimable before the shed";

    WalkAway();
    Generator().FinishAction();
    StandByTheGenerator();
    EXPECT_FALSE(OpensForThePlayer()) << "claimed, the generator waits for the shed again";
}

}  // namespace
}  // namespace game
