/*
 * Runs the animation components inside a small world and checks what reaches the rest of the
 * object: events to handlers, time from the chosen clock, and clips in sequence or by name. The
 * fixture puts a player and an event receiver on one object, and tests step whole world frames
 * rather than a graph. The last test stands apart and loads clips from JSON through an asset
 * registry. Time and the task scheduler are global, so the fixture resets both before a test and
 * time again afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/ClipSequence.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "tests/engine/animation/AnimationTestSupport.h"
#include "tests/engine/assets/AssetTestData.h"
#include "tests/support/WorldFrames.h"

namespace engine::animation_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Handles "Hit" and writes down what it got.
class HitReceiver : public Component, public IAnimationEventReceiver {
public:
    // Returning false tells the caller that the event was not handled here, which leads to the
    // warning for "Whoosh". The text is stored before onHit runs, because that callback may
    // destroy the object this receiver sits on.
    bool OnAnimationEvent(const AnimationEvent& event) override {
        if (event.functionName != "Hit") {
            return false;
        }
        received.push_back(event.text);
        if (onHit) {
            onHit();
        }
        return true;
    }
    std::vector<std::string> received;
    std::function<void()> onHit;
};

class AnimationPlayerTest : public ::testing::Test {
protected:
    AnimationPlayerTest() {
        // Clears tasks left in the shared scheduler by an earlier test, before this world makes
        // any objects.
        TaskScheduler::Current().Reset();
        Time::ResetForTests();
        object = world.CreateGameObject("Zombie");
        player = object->AddComponent<AnimationPlayer>();
        receiver = object->AddComponent<HitReceiver>();
    }
    ~AnimationPlayerTest() override { Time::ResetForTests(); }

    void Step(float dt) { test_support::StepWorld(world, dt); }
    void RunFrames(int frames, float dt) { test_support::RunWorldFrames(world, frames, dt); }

    World world;
    // These three are plain pointers to things the world owns; they go stale once the object is
    // destroyed.
    GameObject* object;
    AnimationPlayer* player;
    HitReceiver* receiver;
    std::shared_ptr<AnimationClip> swing =
        MakeClip("Swing", 1.0f, true, {{0.5f, "Hit", "axe"}, {0.9f, "Whoosh", ""}});
};

TEST_F(AnimationPlayerTest, EventsReachTheNamedHandlerOnTheObjectAndUnhandledOnesAreLogged) {
    player->Play(Transition(swing));
    LogCapture capture;
    // Five frames of 0.2 s make one full pass of the 1 s clip, crossing 0.5 s and 0.9 s once each.
    RunFrames(5, 0.2f);
    EXPECT_THAT(receiver->received, ElementsAre("axe"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning,
                                 "Animation event \"Whoosh\" of clip \"Swing\" on \"Zombie\" "
                                 "has no handler"));
    // The clip loops, so a second pass meets "Hit" again; a disabled receiver must not get it, and
    // the list stays at one entry.
    receiver->SetEnabled(false);
    RunFrames(5, 0.2f);
    EXPECT_THAT(receiver->received, ElementsAre("axe"));
}

TEST_F(AnimationPlayerTest, AHandlerThatDestroysTheObjectEndsTheAdvancesDelivery) {
    const auto death = MakeClip("Death", 1.0f, false, {{0.2f, "Hit", "last"}, {0.4f, "Fall", ""}});
    player->Play(Transition(death));
    // Counted in a local because the receiver goes away together with its object.
    int hits = 0;
    receiver->onHit = [this, &hits] {
        ++hits;
        object->Destroy();
    };
    LogCapture capture;
    // One step covers both 0.2 s and 0.4 s, so "Fall" is already due when the handler for "Hit"
    // destroys the object. It must be dropped without even the missing-handler warning.
    Step(1.0f);  // frees the object: the receiver is not read afterwards
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(capture.Contains("\"Fall\""));
}

TEST_F(AnimationPlayerTest, EachUpdateModeAdvancesByItsOwnClock) {
    AnimationState* state = player->Play(Transition(swing));
    Time::SetTimeScale(0.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(state->Time(), 0.0f);  // scaled time stands still

    player->updateMode = AnimationUpdateMode::Unscaled;
    Step(0.25f);
    EXPECT_FLOAT_EQ(state->Time(), 0.25f);

    // The normal scale is restored first, since it is still zero from the start of the test.
    Time::SetTimeScale(1.0f);
    Time::SetFixedDeltaTime(0.05f);
    player->updateMode = AnimationUpdateMode::Fixed;
    // Clears the 0.25 s gathered so far, so that the check measures only the fixed steps: 0.1 /
    // 0.05 = 2 steps of 0.05 s each.
    state->SetTime(0.0f);
    Step(0.1f);  // two fixed steps
    EXPECT_NEAR(state->Time(), 0.1f, 1e-5f);
}

TEST_F(AnimationPlayerTest, AClipSequencePlaysItsClipsOneAfterAnother) {
    const auto rise = MakeClip("Rise", 0.5f, false);
    const auto roar = MakeClip("Roar", 0.3f, false, {{0.1f, "Hit", "roar"}});
    auto* sequence = object->AddComponent<ClipSequence>();
    // Rise lasts 0.5 s, so five frames of 0.1 s finish it and hand over to Roar. Four more exceed
    // Roar's 0.3 s and pass its event at 0.1 s, after which Finished must have been raised exactly
    // once.
    sequence->clips = {Transition(rise), Transition(roar)};
    int finished = 0;
    sequence->Finished.Subscribe([&finished] { ++finished; });
    ASSERT_TRUE(sequence->Play());
    EXPECT_EQ(player->CurrentClip(), rise.get());
    RunFrames(5, 0.1f);
    EXPECT_EQ(player->CurrentClip(), roar.get());
    EXPECT_EQ(finished, 0);
    RunFrames(4, 0.1f);
    EXPECT_THAT(receiver->received, ElementsAre("roar"));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(sequence->IsPlaying());

    LogCapture capture;
    // An emptied list makes Play fail with an error naming the object, instead of finishing at
    // once.
    sequence->clips.clear();
    EXPECT_FALSE(sequence->Play());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Clip sequence on \"Zombie\" has no clips"));
}

TEST_F(AnimationPlayerTest, TheLegacyPlayerPlaysOneClipByName) {
    GameObject* door = world.CreateGameObject("Door");
    auto* legacy = door->AddComponent<LegacyAnimation>();
    const auto open = MakeClip("Open", 1.0f, false);
    const auto shut = MakeClip("Shut", 1.0f, false);
    legacy->clips = {AssetRef<AnimationClip>("Open", open), AssetRef<AnimationClip>("Shut", shut)};
    ASSERT_TRUE(legacy->Play("Open"));
    RunFrames(2, 0.25f);
    EXPECT_TRUE(legacy->IsPlaying("Open"));
    EXPECT_FLOAT_EQ(legacy->State("Open")->Time(), 0.5f);
    ASSERT_TRUE(legacy->CrossFade("Shut", 0.5f));
    // Half of the 0.5 s fade, so both clips weigh 0.5. The next 0.25 s completes it, and the
    // outgoing clip must then have stopped.
    Step(0.25f);
    EXPECT_FLOAT_EQ(legacy->State("Shut")->Weight(), 0.5f);
    EXPECT_FLOAT_EQ(legacy->State("Open")->Weight(), 0.5f);
    Step(0.25f);
    EXPECT_FALSE(legacy->IsPlaying("Open"));
    EXPECT_TRUE(legacy->IsPlaying("Shut"));

    LogCapture capture;
    // An unknown name starts nothing and logs both the object and the name asked for.
    EXPECT_FALSE(legacy->Play("Fly"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "\"Door\" has no animation clip named \"Fly\""));
    legacy->Stop();
    EXPECT_FALSE(legacy->IsPlaying());
}

TEST(AnimationClipAsset, ClipsLoadFromTheCatalogAndBadOnesAreRefused) {
    assets_test::DataFolder data;
    data.Write("catalog.json", R"({"assets":[
        {"address":"Swing","path":"clips/swing.json","type":"AnimationClip"},
        {"address":"Backwards","path":"clips/backwards.json","type":"AnimationClip"},
        {"address":"Overlong","path":"clips/overlong.json","type":"AnimationClip"}]})");
    // The events are written out of time order on purpose of the check below: the entry at 0.6 s
    // is expected first, so loading keeps the file's order.
    data.Write("clips/swing.json", R"({"id":"swing_01","length":0.8,"loop":true,
        "events":[{"time":0.6,"functionName":"Hit","text":"axe"},{"time":0.2,"functionName":"Lift"}]})");
    data.Write("clips/backwards.json", R"({"length":-2})");
    data.Write("clips/overlong.json",
               R"({"length":1,"events":[{"time":1.25,"functionName":"Late"}]})");
    TypeRegistry types;
    // The registry is given these types by pointer, so they are registered before it loads
    // anything and declared first to outlive it.
    RegisterAnimationTypes(types);
    AssetRegistry registry(data.Root(), "catalog.json", &types);
    ASSERT_TRUE(registry.Initialize());

    const auto swing = registry.Load<AnimationClip>("Swing");
    ASSERT_NE(swing, nullptr);
    // The name comes from the catalog address, while the id comes from the clip's own JSON.
    EXPECT_EQ(swing->name, "Swing");
    EXPECT_EQ(swing->id, "swing_01");
    EXPECT_FLOAT_EQ(swing->length, 0.8f);
    EXPECT_TRUE(swing->loop);
    ASSERT_EQ(swing->events.size(), 2u);
    EXPECT_EQ(swing->events[0].text, "axe");

    LogCapture capture;
    // A bad clip still has a valid catalog entry, so Initialize succeeds and the refusal comes at
    // Load, as null plus an error.
    EXPECT_EQ(registry.Load<AnimationClip>("Backwards"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "has length -2"));
    EXPECT_EQ(registry.Load<AnimationClip>("Overlong"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "event \"Late\" at 1.25"));
}

}  // namespace
}  // namespace engine::animation_test
