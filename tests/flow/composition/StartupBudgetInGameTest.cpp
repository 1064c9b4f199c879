#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/ServerBackedSession.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::Not;
using Clock = std::chrono::steady_clock;

// Runs of a hub player's game against a local server whose every backend route answers late.
class StartupBudgetInGame : public session_test::ServerBackedSession,
                            public ::testing::WithParamInterface<std::chrono::seconds> {
protected:
    static constexpr auto kBudget = 1s;

    StartupBudgetInGame() : ServerBackedSession("startup-budget") { startupBudget = kBudget; }

    struct Played {
        std::vector<std::string> states;
        std::vector<Clock::time_point> enteredAt;
        bool reachedHub = false;

        bool Entered(const std::string& state) const {
            return std::find(states.begin(), states.end(), state) != states.end();
        }
        // Real time from entering `from` to entering `to`.
        Clock::duration Between(const std::string& from, const std::string& to) const {
            const auto at = [&](const std::string& state) {
                return enteredAt[std::find(states.begin(), states.end(), state) - states.begin()];
            };
            return at(to) - at(from);
        }
    };

    // Boots and steps the run until hub play, for at most `wall` of real time. The wall is
    // generous (sanitized builds load scenes slowly); the budget is checked on the states' times.
    Played PlayWithin(std::chrono::seconds wall) {
        Boot();
        EXPECT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, {})).Ok());
        Played played;
        const auto entered =
            engine::ScopedSubscription(session->OnStateEntered, [&](const std::string& state) {
                played.states.push_back(state);
                played.enteredAt.push_back(Clock::now());
            });
        const auto until = Clock::now() + wall;
        session->Start();
        played.reachedHub =
            session->RunUntil(
                [&] {
                    return session->ActiveStateName() == "HarvestingState" || Clock::now() >= until;
                },
                100000, 1.0F / 60.0F) &&
            session->ActiveStateName() == "HarvestingState";
        return played;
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
    const Played offline = PlayWithin(90s);

    ASSERT_TRUE(offline.reachedHub) << "stopped in " << session->ActiveStateName();
    EXPECT_THAT(offline.states, Not(Contains("UploadLocalDataToCloudState")));
    ASSERT_TRUE(offline.Entered("ConnectToCloudState") && offline.Entered("LoadLevelState"));
    // The cloud steps end with the budget, long before the backend's first answer.
    EXPECT_LT(offline.Between("ConnectToCloudState", "LoadLevelState"), kBudget + 4s);
    Stop();
    server.Script().ClearAll();
    startupBudget =
        kStartupBudget;  // the shipped budget: a loaded machine's sync needs more than 1 s
    const Played online = PlayWithin(90s);

    ASSERT_TRUE(online.reachedHub) << "stopped in " << session->ActiveStateName();
    EXPECT_THAT(online.states, Contains("UploadLocalDataToCloudState"));
}

INSTANTIATE_TEST_SUITE_P(Delays, StartupBudgetInGame, ::testing::Values(12s, 20s),
                         [](const auto& info) {
                             return std::to_string(info.param.count()) + "Seconds";
                         });

}  // namespace
}  // namespace game
