/*
 * Walks agents over small grids frame by frame and checks speed, turning, arrival, replanning and
 * refusals. The walking tests build a graph, place an agent, give it a destination and then step
 * the world, since planning and moving happen during a step. Arrivals are counted through the
 * agent's event. The table at the end runs bad requests through one shared test, which expects
 * both a refusal and a log message, and its cases make their own systems instead of calling Build.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/PathFollower.h"
#include "tests/engine/navigation/NavigationFixture.h"

namespace engine::navigation_test {
namespace {

constexpr float kDt = 0.05f;

class PathFollowerTest : public NavigationFixture {
protected:
    // The world keeps the agent; the caller gets a plain pointer. All agents of a test add to the
    // same reachedCalls, so a count of 1 covers every agent made here.
    PathFollower* Agent(const Vector3& position, float yaw) {
        GameObject* body = world.CreateGameObject("Walker");
        body->transform()->SetPosition(position);
        body->transform()->SetEulerAngles({0.0f, yaw, 0.0f});
        auto* agent = body->AddComponent<PathFollower>();
        agent->DestinationReached.Subscribe([this] { ++reachedCalls; });
        return agent;
    }

    int reachedCalls = 0;
};

TEST_F(PathFollowerTest, WalksACorridorWithACornerAtItsSpeedTurningAtItsRateAndStopsOnce) {
    const GridMap map(
        {"S......", "######.", "######.", "######.", "######.", "######.", "######E"});
    Build(map);
    PathFollower* agent = Agent(map.Start(), 90.0f);  // facing +x, along the corridor
    agent->maxSpeed = 2.0f;
    agent->rotationSpeed = 90.0f;
    agent->endReachedDistance = 0.3f;
    // With slowing on, the turn at the corner would cost speed over many frames, and the count of
    // full steps below would fail.
    agent->slowWhenNotFacing = false;
    agent->SetDestination(map.End());

    int fullSteps = 0;
    int frames = 0;
    float fastestTurn = 0.0f;
    float yaw = 90.0f;
    // The frame limit ends the loop for an agent that never arrives; the assertion after it then
    // reports the failure.
    while (!agent->ReachedEndOfPath() && frames < 400) {
        const Vector3 before = agent->Position();
        Step(kDt);
        ++frames;
        const float moved = Vector3::Distance(before, agent->Position());
        EXPECT_LE(moved, agent->maxSpeed * kDt + 1e-4f) << "frame " << frames;
        fullSteps += std::fabs(moved - agent->maxSpeed * kDt) < 1e-4f ? 1 : 0;
        const float nowYaw = agent->transform()->EulerAngles().y;
        // The yaw runs from 90 down to 0 and may be read as just under 360. DeltaAngle takes the
        // short way round, so 1 to 359 counts as 2 degrees, not 358.
        const float turn = std::fabs(Mathf::DeltaAngle(yaw, nowYaw));
        EXPECT_LE(turn, agent->rotationSpeed * kDt + 1e-2f) << "frame " << frames;
        fastestTurn = std::max(fastestTurn, turn);
        yaw = nowYaw;
    }
    ASSERT_TRUE(agent->ReachedEndOfPath());
    // About 12 units at 2 per second; all but the corner frame and the last go at full speed.
    EXPECT_NEAR(frames, 120, 6);
    EXPECT_GE(fullSteps, frames - 3);
    // The limit inside the loop would also hold for an agent that hardly turns. This asks that at
    // least one frame used the full 4.5 degrees.
    EXPECT_NEAR(fastestTurn, agent->rotationSpeed * kDt, 1e-2f);
    EXPECT_NEAR(Mathf::DeltaAngle(yaw, 0.0f), 0.0f, 1e-2f);  // facing +z up the corridor
    EXPECT_LE(Vector3::Distance(agent->Position(), map.End()), agent->endReachedDistance);

    const Vector3 stopped = agent->Position();
    // Steps on after arrival to show that the event is not raised again and the agent does not
    // drift.
    for (int i = 0; i < 10; ++i) {
        Step(kDt);
    }
    EXPECT_EQ(reachedCalls, 1);
    EXPECT_EQ(agent->Position(), stopped);
    EXPECT_EQ(agent->Velocity(), Vector3::zero);
}

TEST_F(PathFollowerTest, ANewDestinationMidWayPlansAgain) {
    const GridMap map(std::vector<std::string>(9, std::string(9, '.')));
    Build(map);
    PathFollower* agent = Agent(map.CellCenter(0, 4), 90.0f);
    agent->maxSpeed = 4.0f;
    agent->SetDestination(map.CellCenter(8, 4));
    // Ten frames at 0.2 units each cover about 2 of the 8 units, so the agent is still under way
    // when its destination changes.
    for (int i = 0; i < 10; ++i) {
        Step(kDt);
    }
    EXPECT_NEAR(agent->Velocity().Magnitude(), 4.0f, 1e-3f);
    const Vector3 north = map.CellCenter(4, 8);
    agent->SetDestination(north);
    // The new plan is made during a step, so the path can be checked only after this one.
    Step(kDt);
    ASSERT_TRUE(agent->HasPath());
    EXPECT_EQ(agent->PathPoints().back(), north);
    for (int i = 0; i < 100 && !agent->ReachedEndOfPath(); ++i) {
        Step(kDt);
    }
    EXPECT_TRUE(agent->ReachedEndOfPath());
    EXPECT_LE(Vector3::Distance(agent->Position(), north), agent->endReachedDistance);
    // The destination given up half way must not count as reached.
    EXPECT_EQ(reachedCalls, 1);
}

TEST_F(PathFollowerTest, SlowsWhileTurningAndStopsWhenStoppedOrNotAllowedToMove) {
    const GridMap map(std::vector<std::string>(5, std::string(9, '.')));
    Build(map);
    // Yaw 270 looks along -x while the goal lies along +x. At 90 degrees per second a step turns
    // 4.5 degrees, so even three steps leave the agent more than 160 degrees off, and its speed
    // must stay close to zero.
    PathFollower* agent = Agent(map.CellCenter(0, 2), 270.0f);  // facing away
    agent->rotationSpeed = 90.0f;
    agent->SetDestination(map.CellCenter(8, 2));
    agent->isStopped = true;
    Step(kDt);
    EXPECT_EQ(agent->Position(), map.CellCenter(0, 2));
    agent->isStopped = false;
    agent->canMove = false;
    // The destination set earlier is kept through both holds, so clearing the flags is enough for
    // the agent to go on.
    Step(kDt);
    EXPECT_EQ(agent->Position(), map.CellCenter(0, 2));
    agent->canMove = true;
    Step(kDt);
    EXPECT_LT(agent->Velocity().Magnitude(), 0.1f);  // still facing mostly away

    // Teleport drops the path but not the destination. The next step plans again, and the new path
    // has to begin exactly at the new place.
    agent->Teleport(map.CellCenter(4, 0));
    EXPECT_FALSE(agent->HasPath());
    Step(kDt);
    ASSERT_TRUE(agent->HasPath());
    EXPECT_EQ(agent->PathPoints().front(), map.CellCenter(4, 0));
}

// Each frame's step starts where the object stands then, in the world, whoever put it there.
TEST_F(PathFollowerTest, AStepStartsWhereTheObjectWasPutSinceTheLastFrame) {
    const GridMap map(std::vector<std::string>(9, std::string(9, '.')));
    Build(map);
    const struct {
        const char* put;
        bool underParent;
        bool parentMoves;
    } cases[] = {
        {"pushed aside itself", false, false},
        {"pushed aside under a parent", true, false},
        {"carried by its parent", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.put);
        PathFollower* agent = Agent(map.CellCenter(0, 4), 90.0f);
        Transform* parent = world.CreateGameObject("Carrier")->transform();
        // A parent that is both off the origin and turned makes local and world positions differ,
        // so a step that mixed the two would not have the right length.
        parent->SetPosition({0.5f, 0.0f, 0.25f});
        parent->SetEulerAngles({0.0f, 30.0f, 0.0f});
        if (c.underParent) {
            agent->transform()->SetParent(parent);
        }
        agent->maxSpeed = 2.0f;
        agent->slowWhenNotFacing = false;
        agent->SetDestination(map.CellCenter(8, 4));
        Step(kDt);
        // The push is ten times a normal step of 0.1. An agent going on from a remembered position
        // would jump back about 1 unit, which the distance check would catch, and 1 unit in 0.05
        // seconds would read as a velocity near 20 instead of 2.
        const Vector3 aside{0.0f, 0.0f, 1.0f};
        if (c.parentMoves) {
            parent->SetPosition(parent->Position() + aside);
        } else {
            agent->transform()->SetPosition(agent->Position() + aside);
        }
        // Read after the push, in world space, so the distance below holds only the agent's own
        // step.
        const Vector3 put = agent->Position();
        Step(kDt);
        const float moved = Vector3::Distance(put, agent->Position());
        EXPECT_NEAR(moved, agent->maxSpeed * kDt, 1e-4f);
        EXPECT_NEAR(agent->Velocity().Magnitude(), agent->maxSpeed, 1e-2f);
        // The cases share one world, so this agent is switched off before the next case adds its
        // own.
        agent->gameObject()->SetActive(false);
    }
}

TEST_F(PathFollowerTest, AnAgentWaitingForAGraphSaysSoOnceAndWalksWhenOneComes) {
    const GridMap map(std::vector<std::string>(3, std::string(6, '.')));
    PathFollower* agent = Agent(map.CellCenter(0, 1), 90.0f);
    agent->SetDestination(map.CellCenter(5, 1));
    LogCapture capture;
    // The agent fails to plan on each of these frames, yet the message may appear only once.
    for (int i = 0; i < 3; ++i) {
        Step(kDt);
    }
    EXPECT_EQ(capture.Count("cannot plan"), 1);
    EXPECT_EQ(agent->Position(), map.CellCenter(0, 1));
    // The graph arrives after the destination was set. The agent must pick it up on the next step
    // without a second SetDestination.
    Build(map);
    Step(kDt);
    EXPECT_GT(agent->Position().x, map.CellCenter(0, 1).x);
}

// Each bad request is refused with an error naming it, and nothing moves.
struct BadNavigationCase {
    const char* name;
    std::function<bool(World&, std::shared_ptr<BoxProbe>)> attempt;  // true when accepted
    LogLevel level;
    const char* message;
};

// Takes the world and probe from the fixture but never calls Build, so system stays null and each
// case sets up just what its request needs.
class NavigationBadInputTest : public NavigationFixture,
                               public ::testing::WithParamInterface<BadNavigationCase> {};

TEST_P(NavigationBadInputTest, IsRefusedWithALoggedMessage) {
    // Must exist before the attempt, so that messages logged during it are captured.
    LogCapture capture;
    EXPECT_FALSE(GetParam().attempt(world, probe));
    EXPECT_TRUE(capture.Contains(GetParam().level, GetParam().message))
        << (capture.Entries().empty() ? "nothing logged" : capture.Entries().back().message);
}

// Leaves adding a graph and scanning to the caller, because several cases are about one of those
// being absent. The probe may be null.
NavigationSystem* SystemIn(World& world, std::shared_ptr<BoxProbe> probe) {
    auto* system = world.CreateGameObject("Navigation")->AddComponent<NavigationSystem>();
    system->SetWalkabilityProbe(std::move(probe));
    return system;
}

// Passes sizes on unchecked, since the cases use it to hand over zero and negative ones.
GridGraphSettings Sized(int width, int depth, float nodeSize) {
    GridGraphSettings settings;
    settings.width = width;
    settings.depth = depth;
    settings.nodeSize = nodeSize;
    return settings;
}

// Steps a few frames and tells whether the walker moved.
bool WalkerMoves(World& world, PathFollower& agent, const Vector3& destination) {
    const Vector3 start = agent.Position();
    agent.SetDestination(destination);
    for (int i = 0; i < 5; ++i) {
        test_support::StepWorld(world, kDt);
    }
    return agent.Position() != start;
}

PathFollower* WalkerIn(World& world) {
    return world.CreateGameObject("Walker")->AddComponent<PathFollower>();
}

INSTANTIATE_TEST_SUITE_P(
    Table, NavigationBadInputTest,
    ::testing::Values(
        BadNavigationCase{"GraphOfZeroSize",
                          [](World& w, auto p) {
                              return SystemIn(w, p)->AddGridGraph(Sized(0, 5, 1.0f)) != nullptr;
                          },
                          LogLevel::Error, "refused: a size of 0 x 5 nodes"},
        BadNavigationCase{"GraphOfNegativeNodeSize",
                          [](World& w, auto p) {
                              return SystemIn(w, p)->AddGridGraph(Sized(4, 4, -1.0f)) != nullptr;
                          },
                          LogLevel::Error, "refused: node size -1"},
        BadNavigationCase{"QueriesOnARefusedGraphFindNothing",
                          [](World&, auto) {
                              // Made without a system, so a refused graph can still be queried.
                              // Node 5 lies outside a grid of 0 x 0, and any query that finds
                              // something makes the case count as accepted.
                              const GridGraph graph("Broken", Sized(0, 0, 1.0f));
                              GridPathfinder pathfinder;
                              return graph.NearestWalkable(Vector3::zero).has_value() ||
                                     graph.Node(5).walkable ||
                                     !pathfinder.FindNodes(graph, 0, 5).empty();
                          },
                          LogLevel::Error, "Grid graph \"Broken\" refused: a size of 0 x 0"},
        BadNavigationCase{"ResizeToNegativeWidth",
                          [](World& w, auto p) {
                              GridGraph* graph = SystemIn(w, p)->AddGridGraph(Sized(4, 4, 1.0f));
                              // Refusing is not enough: the graph must also still have its old
                              // width of 4.
                              return graph->SetDimensions(-3, 4, 1.0f) || graph->Width() != 4;
                          },
                          LogLevel::Error, "a size of -3 x 4 nodes"},
        BadNavigationCase{
            "NaNDestination",
            [](World& w, auto p) {
                SystemIn(w, p)->AddGridGraph(Sized(8, 8, 1.0f));
                PathFollower* agent = WalkerIn(w);
                // Neither moving nor keeping the bad destination is allowed. One NaN component is
                // enough for the refusal.
                return WalkerMoves(w, *agent, {NAN, 0.0f, 1.0f}) || agent->HasDestination();
            },
            LogLevel::Error, "refused a non-finite destination"},
        BadNavigationCase{"AgentWithNoGraph",
                          [](World& w, auto) {
                              // No system is made in this world, so the walker has a valid
                              // destination but nothing to plan on.
                              return WalkerMoves(w, *WalkerIn(w), {3.0f, 0.0f, 0.0f});
                          },
                          LogLevel::Error, "cannot plan: no navigation graph; it stays put"},
        BadNavigationCase{"RescanWithoutAGraph",
                          [](World& w, auto p) { return SystemIn(w, p)->Scan(); },
                          LogLevel::Warning, "A scan on \"Navigation\" ignored: it has no graph"},
        BadNavigationCase{"UpdateWithoutAGraph",
                          [](World& w, auto p) {
                              NavigationSystem* system = SystemIn(w, p);
                              system->UpdateGraphs(Bounds(Vector3::zero, Vector3::one));
                              // The ignored request must not stay queued either, or a later flush
                              // would still find it.
                              return system->PendingUpdateCount() != 0;
                          },
                          LogLevel::Warning, "A graph update on \"Navigation\" ignored"},
        BadNavigationCase{"ScanWithoutAProbe",
                          [](World& w, auto) {
                              NavigationSystem* system = SystemIn(w, nullptr);
                              // With a graph present, the scan cannot be refused for lacking one,
                              // which leaves the null probe as the cause.
                              system->AddGridGraph(Sized(4, 4, 1.0f));
                              return system->Scan();
                          },
                          LogLevel::Error, "refused: it has no walkability probe"}),
    [](const ::testing::TestParamInfo<BadNavigationCase>& info) {
        // GoogleTest makes this part of the test's name, so each name must be unique in the table
        // and hold only letters, digits or underscores.
        return std::string(info.param.name);
    });

}  // namespace
}  // namespace engine::navigation_test
