/*
 * Checks that Extensions::OnComplete runs its callback once when an animation state ends and
 * leaves that state without events. The fixture owns a World with one object carrying the player:
 * Play starts a clip and returns its state, the test attaches the callback to that state, and Run
 * advances the world in frames of 0.1 seconds. Engine time is shared between tests, so the fixture
 * resets it before and after each one.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "foundation/utils/AnimationExtensions.h"
#include "tests/support/WorldFrames.h"

namespace game {
namespace {

std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length,
                                            std::vector<engine::AnimationEvent> events = {}) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = clip->id = name;
    clip->length = length;
    clip->events = std::move(events);
    return clip;
}

class AnimationExtensionsTest : public ::testing::Test {
protected:
    AnimationExtensionsTest() {
        engine::Time::ResetForTests();
        player = world.CreateGameObject("Crate")->AddComponent<engine::AnimationPlayer>();
    }
    ~AnimationExtensionsTest() override { engine::Time::ResetForTests(); }
    void Run(int frames) { test_support::RunWorldFrames(world, frames, 0.1f); }
    engine::AnimationState* Play(const std::shared_ptr<engine::AnimationClip>& clip) {
        return player->Play(engine::ClipTransition{
            engine::AssetRef<engine::AnimationClip>(clip->name, clip), 0.0f, 1.0f});
    }

    engine::World world;
    engine::AnimationPlayer* player = nullptr;
};

TEST_F(AnimationExtensionsTest, TheCallbackRunsOnceAtTheEndAndClearsTheStatesEvents) {
    engine::AnimationState* open = Play(Clip("Open", 0.3f, {{0.25f, "Creak", ""}}));
    ASSERT_NE(open, nullptr);
    int completed = 0;
    EXPECT_EQ(&Extensions::OnComplete(*open, [&completed] { ++completed; }), open);
    // Two frames reach 0.2 of the clip's 0.3 seconds; two more reach 0.4, which passes the end
    // with room for float rounding.
    Run(2);
    EXPECT_EQ(completed, 0);
    Run(2);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(open->Events().empty());
    EXPECT_FALSE(open->EndEvent());
}

TEST_F(AnimationExtensionsTest, ACallbackThatPlaysTheStateAgainKeepsItsNewEnd) {
    const auto bounce = Clip("Bounce", 0.2f);
    engine::AnimationState* state = Play(bounce);
    ASSERT_NE(state, nullptr);
    int ends = 0;
    // The lambda captures its own std::function by reference, so again has to outlive the frames
    // that may call it.
    std::function<void()> again = [&] {
        if (++ends < 3) {
            engine::AnimationState* replay = Play(bounce);
            Extensions::OnComplete(*replay, again);
        }
    };
    Extensions::OnComplete(*state, again);
    // Three plays of 0.2 seconds need 0.6; running 1.0 leaves time for an unwanted fourth call to
    // show.
    Run(10);
    EXPECT_EQ(ends, 3);
}

TEST_F(AnimationExtensionsTest, NoCallbackStillClearsTheEvents) {
    engine::AnimationState* open = Play(Clip("Open", 0.1f, {{0.05f, "Creak", ""}}));
    ASSERT_NE(open, nullptr);
    Extensions::OnComplete(*open, {});
    Run(2);
    EXPECT_TRUE(open->Events().empty());
}

}  // namespace
}  // namespace game
