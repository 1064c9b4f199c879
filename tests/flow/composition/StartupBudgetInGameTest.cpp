#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/ServerBackedSession.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::Not;

// Runs of a hub player's game against a local server whose every backend route answers late.
class StartupBudgetInGame : public session_test::ServerBackedSession,
                            public ::testing::WithParamInterface<std::chrono::seconds> {
protected:
    static constexpr auto kBudget = 1s;

    StartupBudgetInGame() : ServerBackedSession("startup-budget") { startupBudget = kBudget; }

    // Boots and steps the run until hub play, for at most `wall` of real time; the states
    // entered on the way.
    std::vector<std::string> PlayWithin(std::chrono::milliseconds wall, bool& reached) {
        Boot();
        EXPECT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, {})).Ok());
        std::vector<std::string> states;
        const auto entered = engine::ScopedSubscription(
            session->OnStateEntered, [&](const std::string& state) { states.push_back(state); });
        const auto until = std::chrono::steady_clock::now() + wall;
        session->Start();
        reached = session->RunUntil(
                      [&] {
                          return session->ActiveStateName() == "HarvestingState" ||
                                 std::chrono::steady_clock::now() >= until;
                      },
                      2000, 1.0F / 60.0F) &&
                  session->ActiveStateName() == "HarvestingState";
        return states;
    }
};

// However late the backend answers, the start-up's cloud steps take no more than the budget:
// the hub plays offline soon after it, and the next start with the backend answering syncs
// as after any failed connection.
TEST_P(StartupBudgetInGame, ALateBackendCostsTheBudgetAndTheNextStartSyncs) {
    engine::LogCapture log;  // the cloud steps' failures are expected
    server.Script().SetFaultForEveryRoute(localserver::RouteFault::Delay(GetParam()));
    // The maker's configuration and time answer: the game goes on to the backend's steps.
    for (const char* maker : {localserver::MakerConfigRoutes::kVersionRoute,
                              localserver::MakerConfigRoutes::kDocumentRoute,
                              localserver::MakerConfigRoutes::kTimeRoute}) {
        server.Script().SetFault(maker, {});
    }
    bool reached = false;
    const std::vector<std::string> offline = PlayWithin(kBudget + 3s, reached);

    ASSERT_TRUE(reached) << "stopped in " << session->ActiveStateName();
    EXPECT_THAT(offline, Not(Contains("UploadLocalDataToCloudState")));
    Stop();
    server.Script().ClearAll();
    const std::vector<std::string> online = PlayWithin(30s, reached);

    ASSERT_TRUE(reached) << "stopped in " << session->ActiveStateName();
    EXPECT_THAT(online, Contains("UploadLocalDataToCloudState"));
}

INSTANTIATE_TEST_SUITE_P(Delays, StartupBudgetInGame, ::testing::Values(12s, 20s),
                         [](const auto& info) {
                             return std::to_string(info.param.count()) + "Seconds";
                         });

}  // namespace
}  // namespace game
