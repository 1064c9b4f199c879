/*
 * Checks when a behaviour tree leaves a running branch early and that start and end hooks stay
 * paired when it does. Scripted tasks log their hook calls, and a tick is compared as the exact
 * sequence of calls plus the tree's status, so order matters in the expectations. Changing a
 * variable between ticks is what triggers an abort: the conditions of a watched branch are
 * re-evaluated at the start of the next tick, before the running task updates. The last tests stop
 * a tree from outside, from within a hook and by an exception.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

#include "tests/engine/behaviour/BehaviourFixture.h"

namespace behaviour_test {
namespace {

using ::testing::ElementsAre;
using S = TaskStatus;

// Adds to the shared fixture the tree used by several tests and a tally of hook calls over many
// ticks. In the scripts of the actions, R keeps a task running, S lets it succeed and X makes it
// throw.
class AbortTest : public BehaviourTest {
protected:
    // Selector[Sequence(abort)[dead?, die], chase]: the shape of a death branch.
    std::shared_ptr<const BehaviourTree> DeathBranch(AbortType abort) {
        TreeBuilder b("Death");
        b.Variable<bool>("Dead", false);
        return b
            .Root(
                SelectorOf(b, {SequenceOf(b, {Flag(b, "dead", "Dead"), Act(b, "die", "R")}, abort),
                               Act(b, "chase", "R")}))
            .Build();
    }
    std::vector<std::string> all;  // every call of a test, for counting end hooks
    // A tick's calls come as one text separated by spaces; splitting it lets Count match whole
    // names such as die.start.
    void Keep(const std::vector<TickRecord>& ticks) {
        for (const TickRecord& tick : ticks) {
            std::istringstream calls(tick.calls);
            for (std::string call; calls >> call;) {
                all.push_back(call);
            }
        }
    }
    long Count(const std::string& call) const { return std::count(all.begin(), all.end(), call); }
};

TEST_F(AbortTest, LowerPriorityAbortPreEmptsTheRunningBranchOnce) {
    auto instance = Started(DeathBranch(AbortType::LowerPriority));
    EXPECT_THAT(Run(*instance, 2),
                ElementsAre(TickRecord{"dead.start dead.update dead.end chase.start chase.update",
                                       S::Running},
                            TickRecord{"dead.update chase.update", S::Running}));

    // The next tick shows dead.update twice: first alone as the re-check that finds the change,
    // then between start and end when the sequence is run anew. The running chase is ended between
    // the two.
    instance->Variables().Set("Dead", true);
    EXPECT_THAT(
        Run(*instance, 2),
        ElementsAre(
            TickRecord{"dead.update chase.end dead.start dead.update dead.end die.start die.update",
                       S::Running},
            TickRecord{"die.update", S::Running}));

    // Without a self abort the branch keeps running when the condition turns back.
    instance->Variables().Set("Dead", false);
    EXPECT_THAT(Run(*instance, 1), ElementsAre(TickRecord{"die.update", S::Running}));
}

TEST_F(AbortTest, WithoutAbortKindsTheConditionIsNotChecked) {
    // The first tick leaves chase running, and with no abort kind the changed variable goes
    // unnoticed while it does.
    auto instance = Started(DeathBranch(AbortType::None));
    Run(*instance, 1);
    instance->Variables().Set("Dead", true);
    EXPECT_THAT(Run(*instance, 1), ElementsAre(TickRecord{"chase.update", S::Running}));
}

TEST_F(AbortTest, SelfAbortStopsItsOwnBranchAndBothAbortsEitherWay) {
    for (AbortType abort : {AbortType::Self, AbortType::Both}) {
        SCOPED_TRACE(static_cast<int>(abort));
        auto instance = Started(DeathBranch(abort));
        // Set before the first tick, so the sequence gets past its condition and die is the
        // running task.
        instance->Variables().Set("Dead", true);
        EXPECT_THAT(Run(*instance, 1),
                    ElementsAre(TickRecord{"dead.start dead.update dead.end die.start die.update",
                                           S::Running}));
        instance->Variables().Set("Dead", false);
        // The sequence restarts at the condition, fails, and the selector goes on.
        EXPECT_THAT(
            Run(*instance, 1),
            ElementsAre(TickRecord{
                "dead.update die.end dead.start dead.update dead.end chase.start chase.update",
                S::Running}));
        instance->Variables().Set("Dead", true);
        const bool lowerPriority = abort == AbortType::Both;
        // Chase is running by now. With Both the earlier condition is checked again before it;
        // with Self it is not, since its own sequence is no longer running.
        EXPECT_EQ(Run(*instance, 1)[0].calls.starts_with("dead.update"), lowerPriority);
    }
}

TEST_F(AbortTest, NestedLowerPriorityAbortsReachTheOuterSelector) {
    TreeBuilder b("Nested");
    b.Variable<bool>("Alarm", false);
    // Both sequences carry this kind: the inner one watches the alarm, and the outer one passes
    // the abort on to the selector where idle runs.
    const AbortType lower = AbortType::LowerPriority;
    auto tree =
        b
            .Root(SelectorOf(
                b, {SequenceOf(
                        b, {SequenceOf(b, {Flag(b, "alarm", "Alarm"), Act(b, "flee", "R")}, lower)},
                        lower),
                    Act(b, "idle", "R")}))
            .Build();
    auto instance = Started(tree);
    Run(*instance, 1);
    instance->Variables().Set("Alarm", true);
    EXPECT_THAT(
        Run(*instance, 1),
        ElementsAre(TickRecord{
            "alarm.update idle.end alarm.start alarm.update alarm.end flee.start flee.update",
            S::Running}));
}

// The branches before the running one are re-checked in child order, a branch's conditions
// only up to the first that changed; those behind the running one are not watched.
TEST_F(AbortTest, OnlyEarlierBranchesAreRecheckedUpToTheirFirstChange) {
    TreeBuilder b("Watch");
    b.Variable<bool>("Alarm", true);
    b.Variable<bool>("Beacon", false);
    b.Variable<bool>("Later", false);
    const AbortType lower = AbortType::LowerPriority;
    auto tree = b.Root(SelectorOf(b, {SequenceOf(b,
                                                 {Flag(b, "alarm", "Alarm"),
                                                  Flag(b, "beacon", "Beacon"), Act(b, "flee", "R")},
                                                 lower),
                                      Act(b, "idle", "R"),
                                      SequenceOf(b, {Flag(b, "later", "Later")}, lower)}))
                    .Build();
    auto instance = Started(tree);
    // The sequence fails at the beacon, so idle runs. In the second tick both conditions are
    // re-checked without start or end, and the branch after idle does not appear.
    EXPECT_THAT(Run(*instance, 2),
                ElementsAre(TickRecord{"alarm.start alarm.update alarm.end beacon.start "
                                       "beacon.update beacon.end idle.start idle.update",
                                       S::Running},
                            TickRecord{"alarm.update beacon.update idle.update", S::Running}));

    // Three conditions change at once, but the alarm is the first in order, so the beacon is not
    // re-checked. A change from true to false restarts the branch as well: the alarm then fails,
    // and idle is ended and started again within one tick.
    instance->Variables().Set("Alarm", false);
    instance->Variables().Set("Beacon", true);
    instance->Variables().Set("Later", true);
    EXPECT_THAT(Run(*instance, 1),
                ElementsAre(TickRecord{"alarm.update idle.end alarm.start alarm.update alarm.end "
                                       "idle.start idle.update",
                                       S::Running}));
}

TEST_F(AbortTest, StopEndsEveryRunningTaskOnceChildrenFirst) {
    TreeBuilder b("Busy");
    auto tree = b.Root(ParallelOf(b, {SequenceOf(b, {Act(b, "a", "R")}), Act(b, "b", "R"),
                                      Act(b, "c", "S")}))
                    .Build();
    auto instance = Started(tree);
    Run(*instance, 1);
    instance->Stop();
    // Task c succeeded in the first tick and was ended there, so the stop has the two running
    // tasks left to end.
    EXPECT_THAT(Take(), ElementsAre("a.end", "b.end"));
    // A second stop adds no calls, which is why the tick after it has an empty text.
    instance->Stop();
    EXPECT_THAT(Run(*instance, 1), ElementsAre(TickRecord{"", S::Inactive}));
    EXPECT_FALSE(instance->IsRunning());
}

TEST_F(AbortTest, StopFromInsideAnEndHookEndsTheRestAndRunsNothingMore) {
    ScriptedAction stopper;
    stopper.label = "stopper";
    // The stop comes while the parallel is still in its tick. The sequence would go on to "after"
    // next, but that task does not start, and guard is ended without another update.
    stopper.stopTreeOnEnd = true;
    TreeBuilder b("HandsOver");
    auto tree = b.Root(ParallelOf(b, {Act(b, "guard", "R"),
                                      SequenceOf(b, {b.Node(stopper), Act(b, "after", "S")})}))
                    .Build();
    auto instance = Started(tree);
    EXPECT_THAT(
        Run(*instance, 2),
        ElementsAre(
            TickRecord{
                "guard.start guard.update stopper.start stopper.update stopper.end guard.end",
                S::Inactive},
            TickRecord{"", S::Inactive}));
    EXPECT_FALSE(instance->IsRunning());
}

TEST_F(AbortTest, AThrowingHookStopsTheTreeAndEndsWhatRan) {
    TreeBuilder b("Fragile");
    // The script RX runs for one tick and throws in the second. The task that threw gets its end
    // hook as well, after a's.
    auto instance = Started(b.Root(ParallelOf(b, {Act(b, "a", "R"), Act(b, "b", "RX")})).Build());
    Run(*instance, 1);
    EXPECT_THAT(Run(*instance, 1),
                ElementsAre(TickRecord{"a.update b.update a.end b.end", S::Inactive}));
    EXPECT_FALSE(instance->IsRunning());
}

TEST_F(AbortTest, EveryStartIsMatchedByOneEndAcrossRepeatedAborts) {
    // Both kinds are needed here, since the rounds switch from chase to die and back again.
    auto instance = Started(DeathBranch(AbortType::Both));
    auto tick = [&] { Keep(Run(*instance, 1)); };
    for (int round = 0; round < 3; ++round) {
        tick();
        instance->Variables().Set("Dead", true);
        tick();
        instance->Variables().Set("Dead", false);
        tick();
    }
    instance->Stop();
    // The stop happens outside a tick, so its calls are collected here. Without them the last
    // chase.end would be missing from the tally.
    for (const std::string& call : Take()) {
        all.push_back(call);
    }
    // Die starts once in each of the three rounds. Chase starts in the first tick and again after
    // each return, four times in all.
    EXPECT_EQ(Count("die.start"), 3);
    EXPECT_EQ(Count("chase.start"), Count("chase.end"));
    EXPECT_EQ(Count("die.start"), Count("die.end"));
}

}  // namespace
}  // namespace behaviour_test
