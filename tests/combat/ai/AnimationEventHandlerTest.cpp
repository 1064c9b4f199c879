/*
 * Drives an AnimationEventHandler by hand, one simulated frame at a time, and checks which clip
 * events and completions come out of it and in what order. Clips are built in memory, callbacks
 * append to a shared `fired` list, and Frame advances the global clock before it processes the
 * handler. The tests cover clip speed, events at a clip's end, chaining, stopping, looping, zero
 * length and a full record cache.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/ai/AnimationEventHandler.h"
#include "engine/animation/AnimationClip.h"
#include "engine/time/Time.h"
#include "tests/combat/ai/AiRig.h"

namespace game::ai_test {
namespace {

class ClipEvents : public AiRig {
protected:
    ClipEvents()
        : handler(*Enemy<AnimationEventHandler>(nullptr).GetComponent<AnimationEventHandler>()) {}

    static engine::ClipTransition Clip(const std::string& name, float length,
                                       std::vector<std::pair<float, std::string>> events,
                                       float speed = 1.0F) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        clip->length = length;
        for (auto& [time, text] : events) {
            // Callbacks are registered under `text`, the event's string; the function name is the
            // same for all events.
            clip->events.push_back({time, "OnEvent", text});
        }
        engine::ClipTransition transition;
        transition.clip = engine::AssetRef<engine::AnimationClip>(name, std::move(clip));
        transition.speed = speed;
        return transition;
    }
    void Frame(float dt) {
        engine::Time::BeginFrame(dt);
        float step = dt;
        handler.Process(step);
    }

    AnimationEventHandler& handler;
    std::vector<std::string> fired;
};

TEST_F(ClipEvents, EventsFireOnceOnTheFrameTheClockAtClipSpeedReachesThem) {
    // At speed 2 a 0.1 s frame moves the clip clock by 0.2. It reads 0.2, 0.4, 0.6 and 0.8, so
    // "Throw" at 0.2 fires in the first frame and "Attack" at 0.5 in the third.
    const auto clip = Clip("Swing", 2.0F, {{0.2F, "Throw"}, {0.5F, "Attack"}}, 2.0F);
    handler.PlayAnimation(clip)
        .OnEvent("Throw", [&] { fired.push_back("Throw"); })
        .OnEvent("Attack", [&] { fired.push_back("Attack"); });
    std::vector<std::vector<std::string>> perFrame;
    for (int frame = 0; frame < 4; ++frame) {
        fired.clear();
        Frame(0.1F);
        perFrame.push_back(fired);
    }
    EXPECT_EQ(perFrame, (std::vector<std::vector<std::string>>{{"Throw"}, {}, {"Attack"}, {}}));
}

TEST_F(ClipEvents, AnEventAtTheEndFiresBeforeCompletionAndACompletionMayChainTheNextClip) {
    const auto first = Clip("Slam", 0.5F, {{0.5F, "Smash"}});
    const auto second = Clip("Rise", 0.3F, {});
    // Registered on the handler before any clip plays; the last part of the test relies on it
    // outliving both a finished clip and a stop.
    handler.OnEvent("Smash", [&] { fired.push_back("Smash"); });
    handler.PlayAnimation(first).OnComplete([&] {
        fired.push_back("first done");
        handler.PlayAnimation(second).OnComplete([&] { fired.push_back("second done"); });
    });
    // Two frames of 0.25 s bring the clock to exactly 0.5, the event's time and the clip's length,
    // so both callbacks fall due in one step.
    for (int frame = 0; frame < 10; ++frame) {
        Frame(0.25F);
    }
    EXPECT_EQ(fired, (std::vector<std::string>{"Smash", "first done", "second done"}));
    EXPECT_FALSE(handler.IsTracking());

    // A stop completes nothing, and the named callbacks stay for the next clip.
    fired.clear();
    handler.PlayAnimation(first).OnComplete([&] { fired.push_back("never"); });
    handler.Stop();
    Frame(1.0F);
    EXPECT_TRUE(fired.empty());
    handler.PlayAnimation(first);
    Frame(1.0F);
    EXPECT_EQ(fired, (std::vector<std::string>{"Smash"}));
}

TEST_F(ClipEvents, ALoopingClipFiresItsEventsOnEveryPassAndAZeroLengthClipCompletesAtOnce) {
    auto loop = Clip("Walk", 0.5F, {{0.1F, "Step"}});
    const_cast<engine::AnimationClip*>(loop.clip.Get())->loop = true;
    handler.PlayAnimation(loop).OnEvent("Step", [&] { fired.push_back("Step"); });
    for (int frame = 0; frame < 6; ++frame) {
        Frame(0.25F);
    }
    // Six frames make 1.5 s, three passes of 0.5 s; the event falls at 0.1, 0.6 and 1.1.
    EXPECT_EQ(fired.size(), 3u);
    EXPECT_TRUE(handler.IsTracking());

    bool completed = false;
    handler.PlayAnimation(Clip("Blink", 0.0F, {})).OnComplete([&] { completed = true; });
    Frame(0.01F);
    EXPECT_TRUE(completed);
}

TEST_F(ClipEvents, BeyondThirtyTwoClipsEachPlayBuildsAnUncachedRecordAndSaysSo) {
    // Distinct names, 32 of them, fill the cache to its limit without an error; the 33rd goes past
    // it.
    for (int i = 0; i < 32; ++i) {
        handler.PlayAnimation(Clip("Clip" + std::to_string(i), 1.0F, {}));
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "AnimationData cache is full"));
    const auto extra = Clip("Clip32", 0.2F, {{0.1F, "Spit"}});
    handler.PlayAnimation(extra).OnEvent("Spit", [&] { fired.push_back("Spit"); });
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "AnimationData cache is full, creating new data for Clip32"));
    Frame(0.15F);
    EXPECT_EQ(fired, (std::vector<std::string>{"Spit"}));  // it still plays as usual
}

}  // namespace
}  // namespace game::ai_test
