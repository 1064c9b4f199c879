/*
 * Checks the components that start clips by themselves, on waking or on being enabled. Objects are
 * assembled inside a dormant scope, so their fields are set before the components wake when the
 * scope ends. Watch then steps the world and lists the clips as they become current. With clips of
 * 0.2 s and frames of 0.1 s, a sequence moves on every second frame.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipPlayOnEnable.h"
#include "engine/animation/ClipSequence.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "tests/engine/animation/AnimationTestSupport.h"
#include "tests/support/WorldFrames.h"

namespace engine::animation_test {
namespace {

// Three short clips on one object, with the components built before they wake.
class ClipComponentsTest : public ::testing::Test {
protected:
    ClipComponentsTest() {
        TaskScheduler::Current().Reset();
        Time::ResetForTests();
    }
    ~ClipComponentsTest() override { Time::ResetForTests(); }

    // The clips in the order they became current over frames of 0.1 s.
    std::vector<std::string> Watch(int frames) {
        std::vector<std::string> started;
        const AnimationClip* last = nullptr;
        // Looks once before any step, so a clip that is already current is listed first; N frames
        // give N + 1 looks.
        for (int i = 0; i <= frames; ++i) {
            if (i > 0) {
                test_support::StepWorld(world, 0.1f);
            }
            const AnimationClip* clip = player->CurrentClip();
            if (clip != nullptr && clip != last) {
                started.push_back(clip->name);
            }
            // Also remembers null, so a clip that comes back after a gap is listed again. The same
            // clip restarting without a gap is not noticed.
            last = clip;
        }
        return started;
    }
    ClipSequence* Sequence(bool repeat) {
        // Holds back waking until this method returns. Without it the sequence would wake as soon
        // as it was added, before its clips and playOnAwake were set.
        auto dormant = world.Dormant();
        object = world.CreateGameObject("Door");
        player = object->AddComponent<AnimationPlayer>();
        auto* sequence = object->AddComponent<ClipSequence>();
        sequence->clips = {Transition(one), Transition(two), Transition(three)};
        sequence->playOnAwake = true;
        sequence->repeat = repeat;
        return sequence;
    }

    World world;
    GameObject* object = nullptr;
    AnimationPlayer* player = nullptr;
    const std::shared_ptr<AnimationClip> one = MakeClip("One", 0.2f, false);
    const std::shared_ptr<AnimationClip> two = MakeClip("Two", 0.2f, false);
    const std::shared_ptr<AnimationClip> three = MakeClip("Three", 0.2f, false);
};

TEST_F(ClipComponentsTest, ASequenceWokenWithPlayOnAwakePlaysItsClipsOnceOrOverAgain) {
    struct Case {
        bool repeat;
        std::vector<std::string> started;
    };
    const std::vector<Case> cases = {
        {false, {"One", "Two", "Three"}},
        {true, {"One", "Two", "Three", "One", "Two"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.repeat ? "repeat" : "once");
        ClipSequence* sequence = Sequence(c.repeat);
        // Changes fall on frames 0, 2, 4, 6 and 8. When repeating, frames 6 and 8 bring One and
        // Two again; when not, nothing new starts after Three.
        EXPECT_EQ(Watch(9), c.started);
        EXPECT_EQ(sequence->IsPlaying(), c.repeat);
        object->Destroy();
        // Ends the frame without passing time, so the destroyed object is dealt with before the
        // next case builds its own.
        world.EndFrame(0.0f);
    }
}

TEST_F(ClipComponentsTest, DisablingStopsThePlayerAndEnablingStartsFromTheFirstClip) {
    ClipSequence* sequence = Sequence(false);
    // Stops at 0.3 s, in the middle of the second clip, so that a restart from the first can be
    // told from a resume.
    Watch(3);
    ASSERT_EQ(player->CurrentClip(), two.get());
    sequence->SetEnabled(false);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(sequence->IsPlaying());
    sequence->SetEnabled(true);
    EXPECT_EQ(player->CurrentClip(), one.get());
    EXPECT_TRUE(sequence->IsPlaying());
}

TEST_F(ClipComponentsTest, PlayingANewListReplacesTheSequenceMidway) {
    ClipSequence* sequence = Sequence(false);
    Watch(1);
    ASSERT_TRUE(sequence->Play({Transition(three), Transition(one)}));
    // Three is current before the first step, One follows at frame 2 and ends at frame 4, so five
    // frames outlast the new list. Two does not appear, since the old list is dropped.
    EXPECT_EQ(Watch(5), (std::vector<std::string>{"Three", "One"}));
    EXPECT_FALSE(sequence->IsPlaying());
}

TEST_F(ClipComponentsTest, PlayOnAwakeLeavesAPlayerThatAlreadyPlays) {
    // Kept in a pointer so that the scope can be ended in the middle of the test by reset.
    auto dormant = std::make_unique<World::DormantScope>(world.Dormant());
    object = world.CreateGameObject("Door");
    player = object->AddComponent<AnimationPlayer>();
    // Played while still dormant, so the player is already busy when the sequence wakes and finds
    // playOnAwake set.
    player->Play(Transition(three));
    auto* sequence = object->AddComponent<ClipSequence>();
    sequence->clips = {Transition(one)};
    sequence->playOnAwake = true;
    dormant.reset();
    EXPECT_FALSE(sequence->IsPlaying());
    EXPECT_EQ(player->CurrentClip(), three.get());
}

TEST_F(ClipComponentsTest, ClipPlayOnEnablePlaysItsClipEachTimeItIsEnabled) {
    ClipPlayOnEnable* onEnable = nullptr;
    {
        auto dormant = world.Dormant();
        object = world.CreateGameObject("Lamp");
        player = object->AddComponent<AnimationPlayer>();
        onEnable = object->AddComponent<ClipPlayOnEnable>();
        onEnable->clipTransition = Transition(one);
    }
    EXPECT_EQ(player->CurrentClip(), one.get());
    // 0.3 s exceeds the 0.2 s clip, which has ended but remains the player's current state.
    Watch(3);
    AnimationState* state = player->CurrentState();
    ASSERT_NE(state, nullptr);
    EXPECT_GE(state->NormalizedTime(), 1.0f);  // ended
    // Switching the whole object off and on enables the component again, and the same state must
    // be back at time zero.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(player->CurrentClip(), one.get());
    EXPECT_FLOAT_EQ(state->NormalizedTime(), 0.0f);  // played again from the start

    LogCapture log;
    GameObject* bare = world.CreateGameObject("Bare");
    // Outside a dormant scope the component is enabled as it is added, so the error about the
    // missing player is logged right away and the capture must already be open.
    bare->AddComponent<ClipPlayOnEnable>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Bare\" has no animation player"));
}

}  // namespace
}  // namespace engine::animation_test
