/*
 * Checks the two components that report introduction steps to analytics when something happens in
 * the scene. A trigger is added to an object that should already hold the behaviour it watches,
 * receives its services through Construct, and then waits for events raised by the behaviour or
 * the tool. The start of a scene change ends its work. The tests raise those events by hand and
 * read the recorded step numbers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "hub/buildings/CampBehaviour.h"
#include "platform/analytics/GatesDestroyedAnalyticsTrigger.h"
#include "platform/analytics/HarvestToolIntroAnalyticsTrigger.h"
#include "support/FakeSceneService.h"
#include "support/QuietAnalytics.h"
#include "tests/platform/analytics/AnalyticsRig.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game::analytics_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records steps in the order sent and leaves the other calls to the quiet base.
class StepAnalytics final : public test_support::QuietAnalytics {
public:
    void SendIntroductionStep(int step) override { steps.push_back(step); }
    std::vector<int> steps;
};

class IntroductionTriggers : public ::testing::Test {
protected:
    engine::World world;
    test_support::FakeSceneService scenes;
    ToolAt tool;
    StepAnalytics analytics;
};

TEST_F(IntroductionTriggers, DestroyedGatesReportStepTwentyThreeOnce) {
    engine::GameObject* object = world.CreateGameObject("Barrier");
    // Added before the trigger is constructed, which looks for the behaviour on its own object and
    // logs an error if there is none.
    auto* gates = object->AddComponent<ResourceBehaviour>();
    object->AddComponent<GatesDestroyedAnalyticsTrigger>()->Construct(scenes, tool, analytics);

    gates->OnDie().Raise();

    EXPECT_THAT(analytics.steps, ElementsAre(23));
}

TEST_F(IntroductionTriggers, AfterASceneChangeStartsTheGatesReportNothing) {
    engine::GameObject* object = world.CreateGameObject("Barrier");
    auto* gates = object->AddComponent<ResourceBehaviour>();
    object->AddComponent<GatesDestroyedAnalyticsTrigger>()->Construct(scenes, tool, analytics);

    scenes.started.Raise();
    gates->OnDie().Raise();

    EXPECT_THAT(analytics.steps, IsEmpty());
    EXPECT_TRUE(scenes.started.Empty()) << "no handler is left behind";
}

// Step 21 only for a camp upgrade started at tool level 2; step 22 only on reaching level 3.
TEST_F(IntroductionTriggers, TheCampReportsTheToolStepsOnlyAtTheirLevels) {
    struct Case {
        int level;
        std::vector<int> onUpgrade;
        std::vector<int> onLevel;
    };
    for (const Case& c : {Case{1, {}, {}}, Case{2, {21}, {}}, Case{3, {}, {22}}, Case{4, {}, {}}}) {
        SCOPED_TRACE(c.level);
        engine::GameObject* object = world.CreateGameObject("Camp");
        auto* camp = object->AddComponent<CampBehaviour>();
        object->AddComponent<HarvestToolIntroAnalyticsTrigger>()->Construct(scenes, tool,
                                                                            analytics);
        // Set after Construct, so the trigger has to read the level when an event arrives. At
        // level 2 the upgrade gives 21 and the level event nothing; at level 3 the upgrade gives
        // nothing and the level event 22.
        tool.level = c.level;
        analytics.steps.clear();
        camp->OnUpgradeStarted.Raise();
        EXPECT_EQ(analytics.steps, c.onUpgrade);
        analytics.steps.clear();
        tool.toolLevelUpdated.Raise();
        EXPECT_EQ(analytics.steps, c.onLevel);
        // Detaches this case's trigger while its object still exists. `tool` and `scenes` are
        // shared by the cases, so a handler left on them would answer in the next one.
        scenes.started.Raise();
        object->Destroy();
    }
}

TEST_F(IntroductionTriggers, ATriggerWithoutItsObjectIsReportedAndSendsNothing) {
    engine::GameObject* object = world.CreateGameObject("Lonely");
    const engine::LogCapture log;
    object->AddComponent<HarvestToolIntroAnalyticsTrigger>()->Construct(scenes, tool, analytics);
    object->AddComponent<GatesDestroyedAnalyticsTrigger>()->Construct(scenes, tool, analytics);
    // With a camp present, this level and event would send step 22, so the empty list shows that
    // the camp trigger does not report without one.
    tool.level = 3;
    tool.toolLevelUpdated.Raise();

    EXPECT_THAT(analytics.steps, IsEmpty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Lonely has no CampBehaviour"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Lonely has no ResourceBehaviour"));
}

}  // namespace
}  // namespace game::analytics_test
