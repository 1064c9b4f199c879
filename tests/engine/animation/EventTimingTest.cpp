/*
 * Plays clips on a hand-stepped animation graph and compares the names of the fired events with
 * the expected order. The table-driven test makes a new graph per row, plays the clip, may write a
 * normalized time, then collects the fired names after each step. The rule its rows pin down is
 * that a forward step fires what lies after the old time up to and including the new one, and that
 * a new play also counts its own start. Separate tests cover the end event, events added to a
 * state and a handler that replays mid-step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "tests/engine/animation/AnimationTestSupport.h"

namespace engine::animation_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A one-second clip with events at its start, a quarter and three quarters.
struct TimingCase {
    const char* name;
    bool loop;
    float speed;
    // Left empty, the new play stands untouched and its event at 0 is still to fire. A value moves
    // the state without firing what it skips: 0.1 and a step of 0.7 reach 0.8, which gives A and C
    // but no S.
    std::optional<float> writtenNormalizedTime;  // written after the play
    std::vector<float> steps;
    std::vector<std::string> firedPerStep;  // names joined by spaces, one entry per step
};

// A step that fired nothing becomes an empty string, so it still takes its place in the per-step
// list.
std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        joined += (joined.empty() ? "" : " ") + name;
    }
    return joined;
}

class EventTimingTest : public ::testing::TestWithParam<TimingCase> {};

TEST_P(EventTimingTest, FiresTheEventsEachStepCrosses) {
    const TimingCase& row = GetParam();
    // The events are listed out of time order, so the expected "S A C" also shows that they fire
    // by time and not by position in the list.
    const auto clip =
        MakeClip("Swing", 1.0f, row.loop, {{0.75f, "C", ""}, {0.0f, "S", ""}, {0.25f, "A", ""}});
    RecordingGraph graph;
    AnimationState* state = graph.Play(Transition(clip, 0.0f, row.speed));
    ASSERT_NE(state, nullptr);
    if (row.writtenNormalizedTime) {
        state->SetNormalizedTime(*row.writtenNormalizedTime);
    }
    std::vector<std::string> fired;
    for (float step : row.steps) {
        graph.Advance(step);
        // Taking the names after each step empties the record, so an event is credited to the step
        // that crossed it.
        fired.push_back(Joined(graph.TakeFired()));
    }
    EXPECT_EQ(fired, row.firedPerStep);
}

// Worked rows: 0.9 + 0.4 = 1.3 wraps and crosses S at 1.0 and A at 1.25. On a loop, -0.5 + 0.8 =
// 0.3 crosses C of the loop before at -0.25, then S and A. Without looping nothing lies before 0,
// so -0.5 + 0.4 = -0.1 fires nothing and the next step, to 0.3, gives S and A. At speed 2 a step
// of 0.125 covers 0.25.
INSTANTIATE_TEST_SUITE_P(
    Table, EventTimingTest,
    ::testing::Values(
        TimingCase{"LandingExactlyOnAnEvent", false, 1.0f, {}, {0.25f}, {"S A"}},
        TimingCase{
            "StoppingJustBeforeItWaitsForTheNextStep", false, 1.0f, {}, {0.2f, 0.05f}, {"S", "A"}},
        TimingCase{"CrossingTwoEvents", false, 1.0f, {0.1f}, {0.7f}, {"A C"}},
        TimingCase{
            "AStepSpeedsUpWithTheStateSpeed", false, 2.0f, {}, {0.125f, 0.25f}, {"S A", "C"}},
        TimingCase{"CrossingALoopWrap", true, 1.0f, {0.9f}, {0.4f}, {"S A"}},
        TimingCase{"AThreeAndAHalfLoopStep", true, 1.0f, {}, {3.5f}, {"S A C S A C S A C S A"}},
        TimingCase{"ANonLoopingClipStopsAtItsEnd", false, 1.0f, {}, {3.5f, 1.0f}, {"S A C", ""}},
        TimingCase{"SpeedZeroFiresNothing", false, 0.0f, {}, {1.0f, 1.0f}, {"", ""}},
        TimingCase{"NegativeSpeedFiresNothing", true, -1.0f, {0.9f}, {0.8f}, {""}},
        TimingCase{
            "ANegativeWriteStandsBeforeTheStart", false, 1.0f, {-0.5f}, {0.4f, 0.4f}, {"", "S A"}},
        TimingCase{
            "ANegativeWriteOnALoopCrossesTheLoopBefore", true, 1.0f, {-0.5f}, {0.8f}, {"C S A"}},
        TimingCase{"AWriteOntoAnEventDoesNotFireIt", false, 1.0f, {0.25f}, {0.1f, 0.5f}, {"", "C"}},
        TimingCase{"AStepOfZeroChangesNothing", false, 1.0f, {}, {0.0f, 0.25f}, {"", "S A"}}),
    [](const ::testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.name); });

TEST(EventTiming, TheEndEventFiresOnceWhenTheEndIsReachedAndAWriteOfOneJumpsThereSilently) {
    const auto clip = MakeClip("Death", 2.0f, false, {{2.0f, "Last", ""}});
    RecordingGraph graph;
    AnimationState* state = graph.Play(Transition(clip));
    int ends = 0;
    state->SetEndEvent([&ends] { ++ends; });
    graph.Advance(1.5f);
    EXPECT_EQ(ends, 0);
    graph.Advance(1.0f);
    // The step before went from 1.5 past the end at 2.0; this one starts at the end and must not
    // report it again.
    graph.Advance(1.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(graph.TakeFired(), ElementsAre("Last"));
    EXPECT_FLOAT_EQ(state->NormalizedTime(), 1.0f);

    state = graph.Play(Transition(clip), 0.0f, FadeMode::FromStart);
    state->SetEndEvent([&ends] { ++ends; });
    state->SetNormalizedTime(1.0f);
    EXPECT_FLOAT_EQ(state->Time(), 2.0f);  // the end pose
    graph.Advance(0.5f);
    // The count still stands at 1 from the first play, so neither the write nor the step after it
    // reported an end.
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(graph.TakeFired(), IsEmpty());
}

TEST(EventTiming, EventsAddedOutOfOrderFireInTimeOrderAndAClipWithoutEventsStillEnds) {
    const auto swing = MakeClip("Swing", 1.0f, true, {{0.5f, "Mid", ""}});
    RecordingGraph graph;
    AnimationState* state = graph.Play(Transition(swing));
    state->Events().push_back({0.75f, "Late", ""});
    state->Events().push_back({0.25f, "Early", ""});
    state->Events().push_back({0.25f, "EarlyToo", ""});
    // From 0 to 1.5 is one and a half loops, so Mid at 0.5 fires again exactly on the landing
    // point. The two events at 0.25 keep the order in which they were added.
    graph.Advance(1.5f);
    EXPECT_THAT(graph.TakeFired(),
                ElementsAre("Early", "EarlyToo", "Mid", "Late", "Early", "EarlyToo", "Mid"));

    const auto fall = MakeClip("Fall", 0.5f, false);
    state = graph.Play(Transition(fall));
    int ends = 0;
    state->SetEndEvent([&ends] { ++ends; });
    graph.Advance(0.6f);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(graph.TakeFired(), IsEmpty());
}

TEST(EventTiming, AHandlerThatReplaysTheStateEndsTheRestOfTheOldPlaysEvents) {
    const auto clip = MakeClip("Shot", 1.0f, true, {{0.2f, "Fire", ""}, {0.6f, "Eject", ""}});
    RecordingGraph graph;
    graph.Play(Transition(clip));
    graph.onEvent = [&](const AnimationEvent& event) {
        if (event.functionName == "Fire") {
            graph.Play(Transition(clip), 0.0f, FadeMode::FromStart);
        }
    };
    // Left alone, this step would cross Fire and Eject twice each, at 0.2, 0.6, 1.2 and 1.6. The
    // replay at the first Fire drops the other three.
    graph.Advance(2.0f);
    EXPECT_THAT(graph.TakeFired(), ElementsAre("Fire"));
    // With the handler still set, Fire would restart the state again and Eject would not be
    // reached. The new play then covers 0 to 0.7 and fires both.
    graph.onEvent = nullptr;
    graph.Advance(0.7f);
    EXPECT_THAT(graph.TakeFired(), ElementsAre("Fire", "Eject"));
}

}  // namespace
}  // namespace engine::animation_test
