/*
 * Checks how tweens compute values, count loops, fire callbacks and end. Each test builds tweens
 * over local variables through getter and setter lambdas, and nothing moves until the test passes
 * time to the manager, so every expected value follows from the summed steps. Most tests choose a
 * linear ease, which makes a value simply start + progress * (end - start). Ending is checked from
 * two sides: through the Tween handle, and through the manager's lookups by target or id and its
 * active count. The later tests change the set of tweens from inside callbacks, while the manager
 * is still updating or killing.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

using TweenTest = TweenTestBase;

// The expected numbers are the standard OutBack curve scaled by 10. At progress 0.25 it gives 1 +
// 2.70158 * (-0.75)^3 + 1.70158 * (-0.75)^2 = 0.81741, hence 8.174097. Values above 10 are the
// overshoot that this ease is meant to have, so the setter must not clamp.
TEST_F(TweenTest, OutBackYoyoHitsKnownValuesAndCallsBackInOrder) {
    float value = 0.0f;
    std::vector<std::string> calls;
    Tween tween = FloatTween(value, 10.0f, 1.0f)
                      .SetEase(Ease::OutBack)
                      .SetLoops(2, LoopType::Yoyo)
                      .OnStart([&] { calls.push_back("start"); })
                      .OnStepComplete([&] { calls.push_back("step"); })
                      .OnComplete([&] { calls.push_back("complete"); })
                      .OnKill([&] { calls.push_back("kill"); });
    // The second loop plays the same ease backwards.
    const float expected[] = {8.174097f,  10.876975f, 10.641366f, 10.0f,
                              10.641366f, 10.876975f, 8.174097f,  0.0f};
    // Eight steps of 0.25 s cover both one-second loops. Step 4 lands exactly on the loop
    // boundary, where one step callback is due but completion is not; the tween stays active until
    // the eighth step.
    for (int i = 0; i < 8; ++i) {
        Step(0.25f);
        EXPECT_NEAR(value, expected[i], 1e-4f) << "at " << (i + 1) * 0.25f << " s";
        EXPECT_EQ(tween.IsActive(), i < 7);
        if (i == 3) {
            EXPECT_EQ(calls, (std::vector<std::string>{"start", "step"}));
        }
    }
    // The last loop reports its own step before complete, and kill comes last because completion
    // also ends the tween.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "step", "step", "complete", "kill"}));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

// The start value is read when the delay runs out, not when the tween is created. The two steps
// add up to 1.25 s, so 0.25 s of a 1 s run from 6 to 10 has passed: 6 + 0.25 * 4 = 7. Dropping the
// excess would leave the value at 6.
TEST_F(TweenTest, StartsFromTheValueAtTheEndOfItsDelayAndKeepsTheDelayExcess) {
    float value = 0.0f;
    FloatTween(value, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(1.0f);
    Step(0.75f);
    EXPECT_EQ(value, 0.0f);
    value = 6.0f;  // changed during the delay
    Step(0.5f);    // 0.25 s past the delay
    EXPECT_NEAR(value, 7.0f, 1e-5f);
    Step(0.75f);
    EXPECT_NEAR(value, 10.0f, 1e-5f);
}

// Update takes the scaled and the real time step separately, and SetUpdate(true) makes a tween
// follow the second. The next update passes 0.25 for both, so each tween advances by the same
// amount from where it stood.
TEST_F(TweenTest, UnscaledTweenRunsAtTimeScaleZeroAndScaledOneWaits) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    FloatTween(scaled, 1.0f, 1.0f).SetEase(Ease::Linear);
    FloatTween(unscaled, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    tweens.Update(0.0f, 0.5f);  // time scale 0: scaled dt 0, real dt 0.5
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-6f);
    tweens.Update(0.25f, 0.25f);
    EXPECT_NEAR(scaled, 0.25f, 1e-6f);
    EXPECT_NEAR(unscaled, 0.75f, 1e-6f);
}

// Every case starts at 2 with a loop of 1 s, so each 0.5 s step is half a loop. On an inner loop
// boundary Restart already shows the start of the next loop (2), and just the final boundary shows
// the end value (4). Incremental shifts each loop by the loop's change of 2, running 2 to 4, 4 to
// 6 and 6 to 8.
TEST_F(TweenTest, LoopTypesAndRelativeAndFrom) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        bool relative;
        bool from;
        std::vector<float> expected;  // value after each 0.5 s step, from a start of 2
    };
    const Case cases[] = {
        {"restart", 2, LoopType::Restart, false, false, {3.0f, 2.0f, 3.0f, 4.0f}},
        {"yoyo", 2, LoopType::Yoyo, false, false, {3.0f, 4.0f, 3.0f, 2.0f}},
        {"incremental",
         3,
         LoopType::Incremental,
         false,
         false,
         {3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f}},
        {"relative", 1, LoopType::Restart, true, false, {5.0f, 8.0f}},
        {"from", 1, LoopType::Restart, false, true, {3.0f, 2.0f}},
        {"relative from", 1, LoopType::Restart, true, true, {5.0f, 2.0f}},
    };
    // The end argument is 6 for relative cases, where it is an offset: 2 + 6 = 8, with 5 halfway.
    for (const Case& c : cases) {
        float value = 2.0f;
        Tween tween = FloatTween(value, c.relative ? 6.0f : 4.0f, 1.0f)
                          .SetEase(Ease::Linear)
                          .SetLoops(c.loops, c.type)
                          .SetRelative(c.relative);
        // From swaps the direction: the value jumps to the given end and the tween runs back to
        // the value it had before, here 2. The jump happens without any update, so it is checked
        // before the first step.
        if (c.from) {
            tween.From(c.relative);
            EXPECT_EQ(value, c.relative ? 8.0f : 4.0f) << c.name << ": From applies at once";
        }
        // The expected list covers the whole run, so its length also fixes when the tween must
        // have ended.
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            Step(0.5f);
            EXPECT_NEAR(value, c.expected[i], 1e-5f) << c.name << " step " << i;
        }
        EXPECT_FALSE(tween.IsActive()) << c.name;
    }
}

// A loop count of -1 means no end, so there is no final state to jump to. This is why Complete
// leaves the tween running and Kill(true) keeps the value reached.
TEST_F(TweenTest, EndlessIncrementalLoopsKeepAdding) {
    float value = 0.0f;
    int steps = 0;
    Tween tween = FloatTween(value, 10.0f, 0.1f)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, LoopType::Incremental)
                      .OnStepComplete([&] { ++steps; });
    // This makes 100 loops of 0.1 s, each adding 10. Neighbouring floats near 1000 are about 6e-5
    // apart, so the 1e-5 tolerance of other tests would be too tight here.
    Step(0.05f, 200);  // 10 s
    EXPECT_NEAR(value, 1000.0f, 1e-2f);
    EXPECT_EQ(steps, 100);
    // One long frame passes several loops and reports each.
    Step(0.35f);
    // 0.35 s is three and a half loops: 35 more on the value, but three more step callbacks.
    EXPECT_NEAR(value, 1035.0f, 1e-2f);
    EXPECT_EQ(steps, 103);
    // An endless tween cannot be completed; killing it with completion just stops it.
    tween.Complete();
    EXPECT_TRUE(tween.IsActive());
    tween.Kill(true);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_NEAR(value, 1035.0f, 1e-2f);
}

// The target is only a key for finding tweens and need not be the animated variable. The bulk
// calls return how many tweens they ended.
TEST_F(TweenTest, KillByTargetWithAndWithoutCompletion) {
    int target = 0;
    float completed = 0.0f;
    float killed = 0.0f;
    int completes = 0;
    int kills = 0;
    FloatTween(completed, 1.0f, 1.0f)
        .SetTarget(&target)
        .OnComplete([&] { ++completes; })
        .OnKill([&] { ++kills; });
    Step(0.25f);
    EXPECT_EQ(tweens.CompleteTarget(&target), 1);
    EXPECT_EQ(completed, 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);

    // Both tweens run together under different keys, so killing by one key must leave the other
    // alone.
    Tween other = FloatTween(killed, 1.0f, 1.0f).SetEase(Ease::Linear).SetTarget(&target);
    Tween untouched = FloatTween(completed, 0.0f, 1.0f).SetTarget(&completes);
    Step(0.25f);
    EXPECT_TRUE(tweens.IsTweening(&target));
    EXPECT_EQ(tweens.KillTarget(&target), 1);
    EXPECT_NEAR(killed, 0.25f, 1e-6f);  // left where it was
    EXPECT_FALSE(other.IsActive());
    EXPECT_FALSE(tweens.IsTweening(&target));
    EXPECT_TRUE(untouched.IsActive());

    // Completing a tween that has not started yet still starts it from the current value.
    float late = 3.0f;
    // The count is 1 although an earlier tween used the same target, because killed tweens are no
    // longer found.
    FloatTween(late, 5.0f, 1.0f).SetDelay(2.0f).SetTarget(&target);
    EXPECT_EQ(tweens.KillTarget(&target, true), 1);
    EXPECT_EQ(late, 5.0f);
}

// Each completion starts tweens on the same target, enough to move the list while it is walked:
// the kill still ends exactly the tweens that were running, and the new ones run on.
TEST_F(TweenTest, TweensStartedByAKillOnTheSameTargetOutliveIt) {
    constexpr int kStartedEach = 40;
    int target = 0;
    float values[3] = {};
    float started = 0.0f;
    int completes = 0;
    for (float& value : values) {
        FloatTween(value, 1.0f, 1.0f).SetTarget(&target).OnComplete([&] {
            ++completes;
            for (int i = 0; i < kStartedEach; ++i) {
                FloatTween(started, 1.0f, 1.0f).SetTarget(&target);
            }
        });
    }
    // The result counts the three tweens present when the call began, not the 120 that their
    // callbacks add.
    EXPECT_EQ(tweens.KillTarget(&target, true), 3);
    EXPECT_EQ(completes, 3);
    for (const float value : values) {
        EXPECT_EQ(value, 1.0f);
    }
    EXPECT_EQ(tweens.ActiveCount(), 3 * kStartedEach);
    EXPECT_TRUE(tweens.IsTweening(&target));
}

// Creating the tween does not touch the value even with no duration. An update of zero length is
// enough to finish it, so completion cannot depend on time having passed.
TEST_F(TweenTest, ZeroDurationTakesEffectOnTheNextUpdate) {
    float value = 0.0f;
    int completes = 0;
    FloatTween(value, 4.0f, 0.0f).OnComplete([&] { ++completes; });
    EXPECT_EQ(value, 0.0f);
    tweens.Update(0.0f, 0.0f);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(completes, 1);
}

// A watched Lifetime ties the tween to its owner. Once the owner is gone the setter and all
// callbacks, OnKill included, must stay unused, since they could refer to destroyed data.
TEST_F(TweenTest, ExpiredTargetStopsSilently) {
    auto owner = std::make_unique<Lifetime>();
    float value = 0.0f;
    int calls = 0;
    Tween tween = FloatTween(value, 1.0f, 1.0f)
                      .SetTarget(&value, owner->Watch())
                      .OnUpdate([&] { ++calls; })
                      .OnComplete([&] { ++calls; })
                      .OnKill([&] { ++calls; });
    // One step runs first so that the tween has started and called OnUpdate; the later checks
    // compare against this snapshot.
    Step(0.25f);
    const float before = value;
    const int callsBefore = calls;
    owner.reset();
    EXPECT_FALSE(tween.IsActive());  // reads inactive at once
    EXPECT_EQ(tweens.KillTarget(&value, true), 0);
    // Two more seconds exceed the 1 s duration, so a tween still running would have completed by
    // now.
    Step(0.25f, 8);
    tweens.KillAll(true);
    EXPECT_EQ(value, before);
    EXPECT_EQ(calls, callsBefore);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, CallbacksMayStartKillAndClearTweens) {
    float first = 0.0f;
    float second = 0.0f;
    float third = 0.0f;
    // Declared outside the callback so that the test can inspect the tween the callback creates.
    Tween chained;
    FloatTween(first, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        chained = FloatTween(second, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
            tweens.KillAll();
            FloatTween(third, 1.0f, 0.5f).SetEase(Ease::Linear);
        });
    });
    Tween bystander = FloatTween(third, -1.0f, 10.0f);
    Step(0.5f);
    EXPECT_EQ(first, 1.0f);
    EXPECT_TRUE(chained.IsActive());
    EXPECT_EQ(second, 0.0f);  // a tween made in a callback first moves on the next update
    Step(0.25f);
    EXPECT_NEAR(second, 0.5f, 1e-6f);
    Step(0.25f);
    EXPECT_EQ(second, 1.0f);
    EXPECT_FALSE(bystander.IsActive());  // killed by KillAll inside the callback
    // The replacement tween starts from wherever the bystander had left the value, so that start
    // is read here instead of being assumed.
    const float afterKillAll = third;
    Step(0.25f);
    EXPECT_NEAR(third, afterKillAll + (0.5f * (1.0f - afterKillAll)), 1e-5f);
    EXPECT_EQ(tweens.ActiveCount(), 1);

    // A tween killing itself from its own update stops at once.
    float self = 0.0f;
    // The handle must exist before the lambda that captures it, and is assigned before the first
    // step. Kill(true) jumps to the end and so calls OnUpdate again; the nested Kill(true) then
    // has no further effect, which keeps the count at 2.
    Tween selfKill;
    int updates = 0;
    selfKill = FloatTween(self, 1.0f, 1.0f).OnUpdate([&] {
        ++updates;
        selfKill.Kill(true);
    });
    Step(0.1f, 3);
    EXPECT_EQ(updates, 2);  // once for the step, once for the jump to the end
    EXPECT_EQ(self, 1.0f);
}

// Both tweens share a single step, so b having moved shows that the exception did not cut the
// update short.
TEST_F(TweenTest, ThrowingCallbackIsLoggedAndEndsOnlyItsTween) {
    LogCapture log;
    float a = 0.0f;
    float b = 0.0f;
    Tween failing = FloatTween(a, 1.0f, 1.0f).OnUpdate([] { throw std::runtime_error("boom"); });
    Tween fine = FloatTween(b, 1.0f, 1.0f);
    Step(0.5f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    EXPECT_FALSE(failing.IsActive());
    EXPECT_TRUE(fine.IsActive());
    EXPECT_GT(b, 0.0f);
}

// Two loops of 2 s make a Duration of 4 s, and Elapsed counts across loops. Goto(3) is 1 s into
// the second loop, so the value is 8 * 0.5 = 4 with one loop completed.
TEST_F(TweenTest, IdsPauseGotoAndReadBack) {
    float value = 0.0f;
    Tween tween = FloatTween(value, 8.0f, 2.0f).SetEase(Ease::Linear).SetId("music").SetLoops(2);
    EXPECT_TRUE(tweens.IsTweeningId("music"));
    Step(0.5f);
    tween.Pause();
    Step(1.0f);
    EXPECT_NEAR(value, 2.0f, 1e-6f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Goto(3.0f);  // into the second loop, still paused
    EXPECT_NEAR(value, 4.0f, 1e-6f);
    EXPECT_EQ(tween.CompletedLoops(), 1);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 3.0f);
    EXPECT_FLOAT_EQ(tween.Duration(), 4.0f);
    tween.Play();
    Step(0.5f);
    EXPECT_NEAR(value, 6.0f, 1e-6f);
    EXPECT_EQ(tweens.KillId("music"), 1);
    EXPECT_FALSE(tweens.IsTweeningId("music"));
    // A dead handle ignores everything.
    tween.SetDelay(1.0f).Play();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tween().Duration(), 0.0f);
}

// Halfway, each vector and colour component is the mean of its ends, such as (3 + -1) / 2 = 1 for
// z. The rotation has turned by half the angle.
TEST_F(TweenTest, VectorColourAndRotationValues) {
    Vector3 position{1.0f, 2.0f, 3.0f};
    Color colour = Color::white;
    Quaternion rotation = Quaternion::identity;
    tweens
        .To<Vector3>([&] { return position; }, [&](const Vector3& v) { position = v; },
                     Vector3(3.0f, 2.0f, -1.0f), 1.0f)
        .SetEase(Ease::Linear);
    tweens
        .To<Color>([&] { return colour; }, [&](const Color& c) { colour = c; }, Color::clear, 1.0f)
        .SetEase(Ease::Linear);
    tweens
        .To<Quaternion>([&] { return rotation; }, [&](const Quaternion& q) { rotation = q; },
                        Quaternion::Euler(0.0f, 90.0f, 0.0f), 1.0f)
        .SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_EQ(position, Vector3(2.0f, 2.0f, 1.0f));
    EXPECT_EQ(colour, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(rotation, Quaternion::Euler(0.0f, 45.0f, 0.0f));
}

}  // namespace
}  // namespace engine
