/*
 * Queues sounds and steps a tween manager by hand, then reads back which keys were played and at
 * what pitch. The fixture makes its own manager current, so the queue's timing advances when Run
 * is called, and played sounds show up as records in the rig's library. The tests cover pitch
 * order, spacing, the end and restart of the loop, clearing and empty keys.
 */
#include <gtest/gtest.h>

#include <vector>

#include "audiofx/audio/AudioRigSupport.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace game {
namespace {

class SoundsQueueManagerTest : public ::testing::Test {
protected:
    // previous_ is declared last, so this swap happens after the tweens, the world and the rig are
    // built.
    SoundsQueueManagerTest() : previous_(engine::TweenManager::SetCurrent(&tweens)) {
        engine::Random::InitState(7);
        engine::Time::SetTimeScale(0.0f);  // the queue runs on real time
    }
    // The old manager is put back before the members go, so the current pointer never refers to a
    // destroyed one.
    ~SoundsQueueManagerTest() override {
        engine::Time::SetTimeScale(1.0f);
        engine::TweenManager::SetCurrent(previous_);
    }
    void Run(float seconds, float dt = 0.01f) {
        // The added half rounds to the nearest frame: 0.45 / 0.01 may come out just under 45, and
        // the cast alone would drop a frame.
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) {
            tweens.Update(0.0f, dt);
        }
    }
    std::vector<float> Pitches(std::string_view key) const {
        std::vector<float> pitches;
        for (const engine::SoundRecord& record : rig.library.Records()) {
            if (record.action == engine::SoundRecord::Action::Play && record.key == key) {
                pitches.push_back(record.pitchSemitones);
            }
        }
        return pitches;
    }

    engine::TweenManager tweens;
    engine::World world;
    test_music::AudioRig rig{world};
    ISoundsQueueManager& queue = *rig.sounds->SoundsQueueManager();

private:
    engine::TweenManager* previous_;
};

TEST_F(SoundsQueueManagerTest, ResourceArrivalsClimbTheScaleAndWrapAfterTheSeventhNote) {
    for (int i = 0; i < 8; ++i) {
        queue.TryEnqueueResourceSound("count", 5, 0.05f, 0.0f);
    }
    Run(0.45f);
    EXPECT_EQ(Pitches("count"), (std::vector<float>{0, 2, 4, 5, 7, 9, 11, 0}));
    // A lies 9 semitones above C, so the minor steps 0, 2, 3, 5, 7, 8, 10 become 9 to 19 without
    // wrapping at 12.
    EXPECT_EQ(SoundsQueueManager::GetSemitonesForScale(ScaleType::Minor, MusicalKey::A),
              (std::array<int, 7>{9, 11, 12, 14, 16, 17, 19}));
}

TEST_F(SoundsQueueManagerTest, EverySecondCurrencyCallQueuesOneSoundAtAPitchWithinTheScale) {
    for (int i = 0; i < 10; ++i) {
        queue.TryEnqueueCurrencySound("coin", 2, 0.1f, 0.0f);
    }
    // Ten calls leave five sounds 0.1 s apart: two are out by 0.25 s, the rest by 0.65 s.
    Run(0.25f);
    EXPECT_EQ(Pitches("coin").size(), 2u);
    Run(0.4f);
    const std::vector<float> pitches = Pitches("coin");
    ASSERT_EQ(pitches.size(), 5u);
    for (const float pitch : pitches) {
        EXPECT_GE(pitch, 0.0f);
        EXPECT_LE(pitch, 6.0f);
    }
}

TEST_F(SoundsQueueManagerTest, ALoopEndsAfterHalfASecondIdleAndASoundInTheTailStillPlays) {
    queue.TryEnqueueResourceSound("count", 5, 0.05f, 0.0f);
    Run(0.3f);
    EXPECT_TRUE(rig.queue->IsPlayingMelodyQueue());
    queue.TryEnqueueResourceSound("count", 5, 0.05f, 0.0f);
    Run(0.06f);
    EXPECT_EQ(Pitches("count").size(), 2u);
    Run(0.6f);
    EXPECT_FALSE(rig.queue->IsPlayingMelodyQueue());
}

TEST_F(SoundsQueueManagerTest, ALoopEndedByASceneLoadStartsAgainWithTheNextSound) {
    queue.TryEnqueueResourceSound("count", 5, 0.05f, 0.0f);
    tweens.KillAll(false);
    EXPECT_FALSE(rig.queue->IsPlayingMelodyQueue());
    queue.TryEnqueueResourceSound("count", 5, 0.05f, 0.0f);
    Run(0.2f);
    // Killing the tweens loses neither the first sound nor the place in the scale.
    EXPECT_EQ(Pitches("count"), (std::vector<float>{0, 2}));
}

TEST_F(SoundsQueueManagerTest, AClearDropsWhatIsNotDueWithinItsDelay) {
    for (int i = 0; i < 10; ++i) {
        queue.TryEnqueueCurrencySound("coin", 1, 0.03f, 0.0f);
    }
    // Sounds due at 0.03, 0.06 and 0.09 s fall inside the 0.1 s; the one at 0.12 does not.
    queue.ClearSoundQueue(0.1f);
    Run(1.0f);
    EXPECT_EQ(Pitches("coin").size(), 3u);
    EXPECT_FALSE(rig.queue->IsPlayingSoundQueue());
}

TEST_F(SoundsQueueManagerTest, AnEmptySoundEventTakesItsTurnAndPlaysNothing) {
    queue.TryEnqueueResourceSound("", 5, 0.05f, 0.0f);
    queue.TryEnqueueResourceSound("count", 5, 0.05f, 0.0f);
    Run(0.2f);
    // The empty sound used up pitch 0, so the next one gets 2.
    EXPECT_EQ(Pitches("count"), (std::vector<float>{2}));
    EXPECT_EQ(rig.library.Records().size(), 1u);
}

}  // namespace
}  // namespace game
