/*
 * Checks how a sequence lays out tweens, intervals and callbacks on one timeline and plays them,
 * including loops, early completion and refusals. Tests build a sequence from the base class's
 * tween manager, move it on with Step and compare values or recorded events. A sequence has to be
 * filled before its first step, as it refuses additions once started. Delayed calls and repeating
 * timers come from the same manager and are tested last.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

class SequenceTest : public TweenTestBase {
protected:
    // Records "<event>@<sequence time>" as the playhead passes things.
    void Mark(const std::string& what) {
        // Time is written in whole hundredths of a second. Adding 0.5 before the cast rounds
        // instead of cutting off, so a sum just under 0.75 still gives 75.
        events.push_back(what + "@" + std::to_string(static_cast<int>(clock * 100.0f + 0.5f)));
    }
    Tween Marked(float& value, float end, float duration, const std::string& name) {
        // The callbacks run after this function has returned, so they hold their own copy of name.
        // The tween writes to value itself, which has to outlive it.
        return FloatTween(value, end, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { Mark(name + " start"); })
            .OnComplete([this, name] { Mark(name + " end"); });
    }
    void StepClock(float dt, int times) {
        for (int i = 0; i < times; ++i) {
            // Moved on before Step, because the callbacks read clock while Step runs. Events thus
            // carry the time at the end of their frame.
            clock += dt;
            Step(dt);
        }
    }

    float clock = 0.0f;
    std::vector<std::string> events;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksKeepTheirPlaces) {
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    Sequence sequence = tweens.CreateSequence();
    sequence
        .Append(Marked(a, 1.0f, 1.0f, "A"))                 // 0..1
        .Join(Marked(b, 1.0f, 0.5f, "B"))                   // 0..0.5
        .AppendInterval(0.5f)                               // to 1.5
        .AppendCallback([this] { Mark("call"); })           // 1.5
        .Insert(0.25f, Marked(c, 1.0f, 0.25f, "C"))         // 0.25..0.5
        .Append(Marked(d, 1.0f, 0.5f, "D").SetDelay(0.5f))  // 2..2.5
        .PrependInterval(0.5f)                              // everything 0.5 later
        .InsertCallback(0.0f, [this] { Mark("first"); })
        .OnComplete([this] { Mark("done"); });
    // A ends at 1 and the interval at 1.5; D adds 0.5 s of delay and 0.5 s of play, to 2.5; the
    // prepended interval shifts all of it to 3.
    EXPECT_FLOAT_EQ(sequence.Duration(), 3.0f);

    StepClock(0.25f, 4);  // 1.0: A half way, B done, C done
    EXPECT_NEAR(a, 0.5f, 1e-5f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(d, 0.0f);
    StepClock(0.25f, 8);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(d, 1.0f);
    // "first" sits at time 0 but is stamped 25, the end of the first frame. C, inserted at 0.25,
    // starts at 75 because PrependInterval moved it by 0.5 s.
    const std::vector<std::string> expected = {
        "first@25",  "A start@50", "B start@50",  "C start@75", "B end@100", "C end@100",
        "A end@150", "call@200",   "D start@250", "D end@300",  "done@300"};
    EXPECT_EQ(events, expected);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, NestedTweensCaptureTheirStartWhenReached) {
    float value = 0.0f;
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(FloatTween(value, 1.0f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { value = 10.0f; })
        .Append(FloatTween(value, 20.0f, 0.5f).SetEase(Ease::Linear));
    // One step crosses the first tween, the callback at 0.5 and half of the second tween: 10 + (20
    // - 10) x 0.5 = 15.
    Step(0.75f);
    EXPECT_NEAR(value, 15.0f, 1e-4f);  // from 10 set by the callback, not from 0 or 1
}

TEST_F(SequenceTest, SequenceEaseMapsTheTimeline) {
    float value = 0.0f;
    tweens.CreateSequence()
        .Append(FloatTween(value, 1.0f, 1.0f).SetEase(Ease::Linear))
        .SetEase(Ease::OutQuad);
    // OutQuad turns half the time into 0.75 of the timeline, which the linear tween shows
    // directly.
    Step(0.5f);
    EXPECT_NEAR(value, 0.75f, 1e-5f);
}

TEST_F(SequenceTest, RestartLoopsReplayCallbacksAndYoyoPlaysBack) {
    float value = 0.0f;
    int calls = 0;
    int steps = 0;
    tweens.CreateSequence()
        .AppendCallback([&] { ++calls; })
        .Append(FloatTween(value, 1.0f, 1.0f).SetEase(Ease::Linear))
        .SetLoops(3)
        .OnStepComplete([&] { ++steps; });
    Step(0.5f);
    EXPECT_EQ(calls, 1);
    Step(1.0f);  // across the loop end: back to the start value, then forward again
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(steps, 1);
    // From 1.5 to 3.5 on a 3 s run: the ends of loops two and three are both reported, the
    // callback runs once more for loop three, and the value stays at its end.
    Step(2.0f);  // past two loop ends in one frame
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(steps, 3);

    float swing = 0.0f;
    int passes = 0;
    tweens.CreateSequence()
        .Append(FloatTween(swing, 4.0f, 1.0f).SetEase(Ease::Linear))
        .InsertCallback(0.5f, [&] { ++passes; })
        .SetLoops(2, LoopType::Yoyo);
    Step(0.75f);
    EXPECT_NEAR(swing, 3.0f, 1e-5f);
    EXPECT_EQ(passes, 1);
    Step(0.5f);  // at 1.25: a quarter of the way back
    EXPECT_NEAR(swing, 3.0f, 1e-5f);
    EXPECT_EQ(passes, 1);
    // At 1.75 the playhead is back at 0.25, having crossed the callback at 0.5 in reverse.
    Step(0.5f);
    EXPECT_NEAR(swing, 1.0f, 1e-5f);
    EXPECT_EQ(passes, 2);  // passed again on the way back
    Step(0.5f);
    EXPECT_EQ(swing, 0.0f);
    EXPECT_EQ(passes, 2);
}

TEST_F(SequenceTest, KillWithCompletionRunsWhatIsLeft) {
    float value = 0.0f;
    std::vector<std::string> calls;
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(FloatTween(value, 1.0f, 1.0f))
        .AppendCallback([&] { calls.push_back("callback"); })
        .AppendInterval(1.0f)
        .OnComplete([&] { calls.push_back("complete"); });
    Step(0.5f);
    // Killed at 0.5 of 2 s. Passing true plays the rest at once, so the callback at 1 s runs and
    // then the completion.
    sequence.Kill(true);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"callback", "complete"}));
}

TEST_F(SequenceTest, RefusesTweensThatCannotBeNested) {
    LogCapture log;
    float value = 0.0f;
    Tween running = FloatTween(value, 1.0f, 1.0f);
    Step(0.1f);  // now started
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(running);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "fresh"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.0f);

    Tween nested = FloatTween(value, 0.0f, 1.0f);
    sequence.Append(nested);
    nested.Kill();  // controlled by its sequence
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "sequence"));
    EXPECT_TRUE(nested.IsActive());
    // Starts the sequence; until then additions are accepted, as with nested above.
    Step(0.1f);
    sequence.AppendInterval(1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "already started"));
}

TEST_F(SequenceTest, DelayedCallsAndRepeatingTimers) {
    int fired = 0;
    // The two calls add 1 and 10, so the sum tells which has fired. Update takes the scaled and
    // the unscaled delta; with a scaled delta of 0 the call made with true fires alone.
    tweens.DelayedCall(1.0f, [&] { ++fired; });
    Tween unscaled = tweens.DelayedCall(
        1.0f, [&] { fired += 10; }, true);
    tweens.Update(0.0f, 0.75f);
    EXPECT_EQ(fired, 0);
    tweens.Update(0.0f, 0.25f);
    EXPECT_EQ(fired, 10);
    EXPECT_FALSE(unscaled.IsActive());
    Step(1.0f);
    EXPECT_EQ(fired, 11);

    int pending = 0;
    Tween completedEarly = tweens.DelayedCall(5.0f, [&] { ++pending; });
    Tween dropped = tweens.DelayedCall(5.0f, [&] { pending += 100; });
    completedEarly.Kill(true);
    dropped.Kill();
    EXPECT_EQ(pending, 1);

    int ticks = 0;
    Tween timer = tweens.RepeatingTimer(0.5f, [&] { ++ticks; });
    // 0.6 s passes the tick at 0.5. The next second brings the total to 1.6 s and passes 1.0 and
    // 1.5, so a long frame loses no tick.
    Step(0.2f, 3);
    EXPECT_EQ(ticks, 1);
    Step(1.0f);  // two intervals in one frame
    EXPECT_EQ(ticks, 3);
    timer.Kill();
    Step(1.0f);
    EXPECT_EQ(ticks, 3);

    int counted = 0;
    tweens.RepeatingTimer(
        0.25f, [&] { ++counted; }, 3);
    // Time for ten ticks passes, but the count of 3 ends the timer.
    Step(0.25f, 10);
    EXPECT_EQ(counted, 3);
}

}  // namespace
}  // namespace engine
