#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tasks/TaskScheduler.h"
#include "persistence/starter/EngineServicesStarter.h"
#include "persistence/starter/OnlineServicesStandIn.h"

namespace game {
namespace {

using ::testing::ElementsAre;

// Journals when each scope opens and closes.
struct ScopeJournal : IDiagnosisService {
    DiagnosisBlock Start(std::string_view name) override {
        entries.push_back("open " + std::string(name));
        return DiagnosisBlock(
            [this, label = std::string(name)] { entries.push_back("close " + label); });
    }
    void TrackLoadingTime() override {}
    void StopTracking() override {}
    engine::TimeSpan GetLoadingTime() const override { return {}; }
    std::vector<std::string> entries;
};

class EngineServicesStarterTest : public ::testing::Test {
protected:
    ~EngineServicesStarterTest() override { engine::TaskScheduler::Current().Reset(); }

    // Starts with the stand-in pending, lets the test see the open scope, then finishes.
    engine::Task<void> StartAndFinish(bool succeeded) {
        services.SetAnswer(OnlineServicesStandIn::Answer::Pending);
        engine::Task<void> started = starter.Initialize();
        EXPECT_TRUE(started.IsPending());
        EXPECT_THAT(diagnosis.entries, ElementsAre("open Engine services load"));
        services.FinishPending(succeeded);
        engine::TaskScheduler::Current().RunContinuations();
        return started;
    }

    ScopeJournal diagnosis;
    OnlineServicesStandIn services;
    EngineServicesStarter starter{diagnosis, services};
};

TEST_F(EngineServicesStarterTest, StartsInProductionAndClosesTheScopeWhenTheStartEnds) {
    const engine::Task<void> started = StartAndFinish(true);
    EXPECT_TRUE(started.IsCompleted());
    EXPECT_THAT(services.StartedEnvironments(), ElementsAre("production"));
    EXPECT_THAT(diagnosis.entries,
                ElementsAre("open Engine services load", "close Engine services load"));
}

TEST_F(EngineServicesStarterTest, AFailedStartClosesTheScopeAndFailsTheCaller) {
    const engine::Task<void> started = StartAndFinish(false);
    ASSERT_TRUE(started.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(started.Exception()), std::runtime_error);
    EXPECT_THAT(diagnosis.entries,
                ElementsAre("open Engine services load", "close Engine services load"));
}

}  // namespace
}  // namespace game
