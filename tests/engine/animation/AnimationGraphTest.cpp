/*
 * Checks the animation graph without a scene: tests play clips through transitions, move time with
 * Advance, and read weights, times, fired events and current clips back from the states. A state
 * belongs to a clip on a layer, so asking with a fresh transition for the same clip finds the same
 * state. The second half is a table of malformed requests, each of which must be turned down with
 * a logged error. The clips' lengths and event times are the numbers from which the expected
 * values follow.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "tests/engine/animation/AnimationTestSupport.h"

namespace engine::animation_test {
namespace {

class AnimationGraphTest : public ::testing::Test {
protected:
    // Adds the weights of the three fixture clips on one layer. A clip that has not been given a
    // state there yields null and counts as zero, so the sum also works before all three have
    // played. Clips made inside a test are not included.
    float LayerSum(int layer = 0) const {
        float sum = 0.0f;
        for (const auto& clip : {idle, walk, attack}) {
            if (const AnimationState* state = graph.GetState(Transition(clip), layer)) {
                sum += state->Weight();
            }
        }
        return sum;
    }

    std::shared_ptr<AnimationClip> idle = MakeClip("Idle", 1.0f, true);
    std::shared_ptr<AnimationClip> walk = MakeClip("Walk", 0.8f, true);
    std::shared_ptr<AnimationClip> attack = MakeClip("Attack", 0.6f, false, {{0.3f, "Hit", ""}});
    RecordingGraph graph;
};

TEST_F(AnimationGraphTest, CrossFadeWeightsSumToOneThroughoutAndAnInterruptedFade) {
    AnimationState* idleState = graph.Play(Transition(idle));
    // The fade takes 0.5 s, so three frames of 0.1 s bring Walk to 0.3 / 0.5 = 0.6 and leave Idle
    // at 0.4.
    AnimationState* walkState = graph.Play(Transition(walk, 0.5f));
    for (int frame = 0; frame < 3; ++frame) {
        graph.Advance(0.1f);
        EXPECT_NEAR(LayerSum(), 1.0f, 1e-5f) << "frame " << frame;
    }
    EXPECT_NEAR(walkState->Weight(), 0.6f, 1e-5f);
    // Starts while the first fade is still running, so Idle and Walk both have weight to give up.
    AnimationState* attackState = graph.Play(Transition(attack, 0.25f));
    for (int frame = 0; frame < 4; ++frame) {
        graph.Advance(0.05f);
        EXPECT_NEAR(LayerSum(), 1.0f, 1e-5f) << "frame " << frame;
        // Both outgoing states must shrink by the same factor, keeping the 0.4 to 0.6 ratio they
        // had when interrupted. The loop covers 0.2 s of the 0.25 s fade, so neither weight has
        // reached zero and the division is valid.
        EXPECT_NEAR(idleState->Weight() / walkState->Weight(), 0.4f / 0.6f, 1e-4f);
    }
    // Takes the fade to 0.3 s, past its 0.25 s, after which the faded-out states must have stopped
    // and not merely weigh nothing.
    graph.Advance(0.1f);
    EXPECT_FLOAT_EQ(attackState->Weight(), 1.0f);
    EXPECT_FALSE(idleState->IsPlaying());
    EXPECT_FALSE(walkState->IsPlaying());
    EXPECT_EQ(graph.CurrentClip(), attack.get());
}

TEST_F(AnimationGraphTest, APlayContinuesAPlayingStateAndRestartsAFinishedOrFromStartOne) {
    AnimationState* walkState = graph.Play(Transition(walk));
    graph.Advance(0.4f);
    // Playing a clip that is still running hands back the same state with its time kept: 0.4 s of
    // 0.8 s is 0.5.
    EXPECT_EQ(graph.Play(Transition(walk)), walkState);
    EXPECT_FLOAT_EQ(walkState->NormalizedTime(), 0.5f);
    graph.Play(Transition(walk), 0.0f, FadeMode::FromStart);
    EXPECT_FLOAT_EQ(walkState->NormalizedTime(), 0.0f);

    AnimationState* attackState = graph.Play(Transition(attack));
    // Goes well past the 0.6 s end of a clip that does not loop. The event at 0.3 s fires once,
    // and the state counts as finished.
    graph.Advance(1.0f);
    EXPECT_THAT(graph.TakeFired(), ::testing::ElementsAre("Hit"));
    // The same plain Play that let Walk continue restarts Attack, because Attack has ended.
    graph.Play(Transition(attack));
    EXPECT_FLOAT_EQ(attackState->NormalizedTime(), 0.0f);
    // Lands exactly on the event's time, which is enough to fire it. The earlier TakeFired emptied
    // the list, so this is the second firing and not a leftover.
    graph.Advance(0.3f);
    EXPECT_THAT(graph.TakeFired(), ::testing::ElementsAre("Hit"));
}

TEST_F(AnimationGraphTest, APlayReplacesTheStatesEventListAndEndEvent) {
    AnimationState* state = graph.Play(Transition(attack));
    // Changes the state's own copy of the events. After the replay the list is back to the clip's
    // single "Hit", which shows that the clip itself was not altered.
    state->Events().push_back({0.1f, "Extra", ""});
    state->SetEndEvent([] {});
    graph.Play(Transition(attack), 0.0f, FadeMode::FromStart);
    ASSERT_EQ(state->Events().size(), 1u);
    EXPECT_EQ(state->Events()[0].functionName, "Hit");
    EXPECT_FALSE(state->EndEvent());
}

TEST_F(AnimationGraphTest, LayersStatesAndQueriesAnswerWhatPlays) {
    AnimationState* made = graph.CreateState(Transition(idle));
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->IsPlaying());
    EXPECT_EQ(graph.GetState(Transition(idle)), made);
    // A query does not create a state: Walk stays unknown to the graph until it is played.
    EXPECT_EQ(graph.GetState(Transition(walk)), nullptr);
    EXPECT_FALSE(graph.IsPlaying(0));

    graph.Play(Transition(walk));
    graph.Play(Transition(attack), 0.0f, FadeMode::FixedSpeed, 1);
    EXPECT_TRUE(graph.IsPlaying(0));
    EXPECT_TRUE(graph.IsPlaying(1));
    EXPECT_EQ(graph.CurrentClip(0), walk.get());
    EXPECT_EQ(graph.CurrentClip(1), attack.get());
    EXPECT_TRUE(graph.IsPlayingClip(attack.get(), 1));
    EXPECT_FALSE(graph.IsPlayingClip(attack.get(), 0));
    // The same clip has separate states on separate layers; Attack was played only on layer 1, so
    // the two lookups must not give the same answer.
    EXPECT_NE(graph.GetState(Transition(attack), 1), graph.GetState(Transition(attack), 0));

    graph.SetLayerWeight(1, 0.5f);
    EXPECT_FLOAT_EQ(graph.LayerWeight(1), 0.5f);

    // While paused, Advance must leave the time at 0; after resuming, only the later 0.2 s counts,
    // with no catching up.
    graph.SetPaused(true);
    graph.Advance(0.2f);
    EXPECT_FLOAT_EQ(graph.GetState(Transition(walk))->Time(), 0.0f);
    graph.SetPaused(false);
    graph.Advance(0.2f);
    EXPECT_FLOAT_EQ(graph.GetState(Transition(walk))->Time(), 0.2f);

    graph.StopAll();
    EXPECT_FALSE(graph.IsPlaying(0));
    EXPECT_FALSE(graph.IsPlaying(1));
    EXPECT_EQ(graph.CurrentClip(0), nullptr);
    // StopAll rewinds the state but keeps it, so the lookup still finds one to read.
    EXPECT_FLOAT_EQ(graph.GetState(Transition(walk))->Time(), 0.0f);
}

TEST_F(AnimationGraphTest, TransitionSpeedScalesTimeAndMaximumDuration) {
    const ClipTransition fast = Transition(walk, 0.0f, 2.0f);
    // Speed divides the duration: 0.8 s at double speed lasts 0.4 s. At speed zero the clip would
    // not end, so the duration is infinite and not a division error.
    EXPECT_FLOAT_EQ(fast.MaximumDuration(), 0.4f);
    EXPECT_TRUE(std::isinf(Transition(walk, 0.0f, 0.0f).MaximumDuration()));
    AnimationState* state = graph.Play(fast);
    graph.Advance(0.1f);
    EXPECT_FLOAT_EQ(state->Time(), 0.2f);
    // A new speed applies from here on and leaves the time reached so far: 0.1 * 2 = 0.2, then 0.2
    // + 0.2 * 0.5 = 0.3.
    state->SetSpeed(0.5f);
    graph.Advance(0.2f);
    EXPECT_FLOAT_EQ(state->Time(), 0.3f);
}

TEST_F(AnimationGraphTest, ALinearMixerWeighsItsInputsByTheParameter) {
    const auto run = MakeClip("Run", 0.4f, true);
    LinearMixerTransition locomotion;
    // Each input holds a clip, its threshold and its speed. The thresholds are 0, 1 and 3,
    // unevenly spaced, so a weight must be worked out from the gap between neighbours and not from
    // the index.
    locomotion.inputs = {{AssetRef<AnimationClip>("Idle", idle), 0.0f, 1.0f},
                         {AssetRef<AnimationClip>("Walk", walk), 1.0f, 1.0f},
                         {AssetRef<AnimationClip>("Run", run), 3.0f, 2.0f}};
    MixerState* mixer = graph.Play(locomotion);
    ASSERT_NE(mixer, nullptr);
    EXPECT_FLOAT_EQ(mixer->InputWeight(0), 1.0f);
    // 2 lies halfway between Walk at 1 and Run at 3, so each gets half.
    mixer->SetParameter(2.0f);
    EXPECT_FLOAT_EQ(mixer->InputWeight(1), 0.5f);
    EXPECT_FLOAT_EQ(mixer->InputWeight(2), 0.5f);
    // The length is the weighted mean of the inputs' durations, each divided by its speed: 0.5 *
    // 0.8 + 0.5 * 0.4 / 2 = 0.5 s.
    EXPECT_FLOAT_EQ(mixer->Length(), 0.5f * 0.8f + 0.5f * 0.4f / 2.0f);
    // Beyond the last threshold the last input takes over, so Run is the current clip.
    mixer->SetParameter(5.0f);
    EXPECT_EQ(graph.CurrentClip(), run.get());
    EXPECT_TRUE(mixer->IsLooping());

    const auto sprint = MakeClip("Sprint", 0.3f, true);
    EXPECT_TRUE(mixer->SetInputClip(2, sprint));
    EXPECT_EQ(mixer->InputClip(2), sprint.get());
    // Swapping an input's clip keeps the mixer's identity: the transition it was played from still
    // finds it, although that transition still lists Run.
    EXPECT_EQ(graph.GetState(locomotion), mixer);
}

// Each bad request is refused with an error naming it, and nothing starts playing.
struct BadRequest {
    // Becomes the suffix of the generated test's name, so it must be unique in the table and hold
    // only characters allowed in an identifier.
    const char* name;
    std::function<bool(RecordingGraph&)> attempt;  // true when it was accepted
    // A part of the expected log text, not the whole message.
    const char* message;
};

class AnimationBadInputTest : public ::testing::TestWithParam<BadRequest> {};

TEST_P(AnimationBadInputTest, IsRefusedWithALoggedErrorAndNothingPlays) {
    RecordingGraph graph;
    // Must exist before the attempt so that the refusal is captured. When the message is not
    // found, the last captured entry is printed in its place.
    LogCapture capture;
    EXPECT_FALSE(GetParam().attempt(graph));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, GetParam().message))
        << (capture.Entries().empty() ? "" : capture.Entries().back().message);
    EXPECT_FALSE(graph.IsPlaying(0));
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnimationBadInputTest,
    ::testing::Values(
        BadRequest{"TransitionWithoutClip",
                   [](RecordingGraph& g) { return g.Play(ClipTransition{}) != nullptr; },
                   "no clip"},
        BadRequest{"ClipWithNegativeLength",
                   [](RecordingGraph& g) {
                       return g.Play(Transition(MakeClip("Bent", -1.0f, false))) != nullptr;
                   },
                   "clip \"Bent\" has length -1"},
        BadRequest{"EventOutsideTheClip",
                   [](RecordingGraph& g) {
                       // The event at 1.5 s lies outside a clip of 1 s, so the whole clip is
                       // refused and not just the event.
                       return g.Play(Transition(
                                  MakeClip("Short", 1.0f, false, {{1.5f, "Late", ""}}))) != nullptr;
                   },
                   "event \"Late\" at 1.5"},
        BadRequest{"NegativeFade",
                   [](RecordingGraph& g) {
                       return g.Play(Transition(MakeClip("Idle", 1.0f, true)), -1.0f) != nullptr;
                   },
                   "a fade of -1"},
        BadRequest{"NonFiniteSpeed",
                   [](RecordingGraph& g) {
                       return g.Play(Transition(MakeClip("Idle", 1.0f, true), 0.0f, NAN)) !=
                              nullptr;
                   },
                   "a speed of nan"},
        BadRequest{"LayerOutOfRange",
                   [](RecordingGraph& g) {
                       return g.Play(Transition(MakeClip("Idle", 1.0f, true)), 0.0f,
                                     FadeMode::FixedSpeed, 2) != nullptr;
                   },
                   "layer 2 is not 0 or 1"},
        BadRequest{"MixerIndexOutOfRange",
                   [](RecordingGraph& g) {
                       const auto idle = MakeClip("Idle", 1.0f, true);
                       LinearMixerTransition mixer;
                       mixer.inputs = {{AssetRef<AnimationClip>("Idle", idle), 0.0f, 1.0f}};
                       MixerState* state = g.CreateState(mixer);
                       // A missing state counts as accepted, which fails the test: the refusal
                       // must come from the bad index and not from a mixer that could not be made.
                       return state == nullptr || state->SetInputClip(3, idle);
                   },
                   "Mixer input 3 is out of range"},
        BadRequest{"NonFiniteNormalizedTime",
                   [](RecordingGraph& g) {
                       AnimationState* state =
                           g.CreateState(Transition(MakeClip("Idle", 1.0f, true)));
                       state->SetNormalizedTime(NAN);
                       // The refused value must leave the time at 0. A stored NaN would differ
                       // from 0 and so count as accepted.
                       return state->NormalizedTime() != 0.0f;
                   },
                   "normalised time of nan"}),
    [](const ::testing::TestParamInfo<BadRequest>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::animation_test
