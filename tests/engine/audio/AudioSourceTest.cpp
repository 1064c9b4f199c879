/*
 * Tests a single audio source whose playback is worked out from the shared audio clock: nothing
 * plays by itself, and the tests move the clock by seconds or samples and then ask for the state.
 * Scheduled starts and ends are absolute clock times, while the position is counted in samples of
 * the clip, whose rate differs from the clock's. Later tests cover refused clips and values,
 * settings that read back, and copying a source through instantiation.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/audio/AudioClock.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/scenefile/Instantiate.h"
#include "engine/schema/TypeRegistry.h"

namespace engine {
namespace {

// Two seconds at 44.1 kHz against the clock's 48 kHz, as music assets are.
std::shared_ptr<const AudioClip> TwoSeconds() {
    return std::make_shared<const AudioClip>(AudioClip{"drums", 88200, 44100, 2});
}

class AudioSourceTest : public ::testing::Test {
protected:
    // The clock goes back to zero before the source exists, so the times in the tests can be read
    // as seconds since the start.
    void SetUp() override {
        AudioClock::ResetForTests();
        source = world.CreateGameObject("track")->AddComponent<AudioSource>();
        source->SetClip(TwoSeconds());
    }
    void TearDown() override { AudioClock::ResetForTests(); }

    LogCapture logs;
    World world;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, AScheduledClipPlaysFromItsStartUntilItRunsOut) {
    AudioClock::Advance(1.0);
    source->PlayScheduled(3.0);
    // The clock stands at 2.999, just short of the start at 3.0.
    AudioClock::Advance(1.999);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->TimeSamples(), 0);
    AudioClock::Advance(0.001);
    EXPECT_TRUE(source->IsPlaying());
    AudioClock::Advance(1.0);
    // One second has played, which is 44100 samples of the clip although the clock moved by 48000.
    EXPECT_EQ(source->TimeSamples(), 44100);
    // The two seconds span 96000 clock samples; this reaches 95999, so the next single sample ends
    // the clip.
    AudioClock::AdvanceSamples(48000 - 1);
    EXPECT_TRUE(source->IsPlaying());
    AudioClock::AdvanceSamples(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, AScheduledSourceCountsAsPlayingOrScheduledUntilItEnds) {
    source->PlayScheduled(2.0);
    source->SetScheduledEndTime(3.0);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPlayingOrScheduled());
    AudioClock::Advance(2.5);
    EXPECT_TRUE(source->IsPlayingOrScheduled());
    AudioClock::Advance(0.5);
    EXPECT_FALSE(source->IsPlayingOrScheduled());
    // An end before the start never plays.
    source->PlayScheduled(10.0);
    source->SetScheduledEndTime(9.0);
    EXPECT_FALSE(source->IsPlayingOrScheduled());
    source->Stop();
    EXPECT_FALSE(source->IsPlayingOrScheduled());
}

TEST_F(AudioSourceTest, ALoopingClipPlaysOnUntilItsScheduledEnd) {
    source->SetLoop(true);
    source->SetTimeSamples(22050);
    source->Play();
    AudioClock::Advance(10.0);
    EXPECT_TRUE(source->IsPlaying());
    // Ten seconds are five full rounds of 88200 samples, so the position is back at 22050.
    EXPECT_EQ(source->TimeSamples(), (22050 + 441000) % 88200);

    // An absolute time, 2.5 s after the present 10.0. At 12.0 the source still plays, and at
    // exactly 12.5 it has ended.
    source->SetScheduledEndTime(12.5);
    AudioClock::Advance(2.0);
    EXPECT_TRUE(source->IsPlaying());
    AudioClock::Advance(0.5);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->ScheduledEnd(), 12.5);
}

TEST_F(AudioSourceTest, StartingFromASamplePositionShortensThePlay) {
    // Starting halfway through 88200 samples leaves one second to play.
    source->SetTimeSamples(44100);
    source->Play();
    AudioClock::Advance(0.999);
    EXPECT_TRUE(source->IsPlaying());
    AudioClock::Advance(0.001);
    EXPECT_FALSE(source->IsPlaying());
    source->Stop();
    // Stop clears the schedule and also takes the position back to the first sample.
    EXPECT_FALSE(source->ScheduledStart().has_value());
    EXPECT_EQ(source->TimeSamples(), 0);
}

TEST_F(AudioSourceTest, ClipsThatCannotPlayAndNonFiniteValuesAreRefused) {
    // One clip has no samples and the other no rate; neither has a usable length, and both are
    // reported with the same message.
    const AudioClip broken[] = {{"silent", 0, 44100, 1}, {"rateless", 100, 0, 1}};
    for (const AudioClip& clip : broken) {
        SCOPED_TRACE(clip.name);
        logs.Clear();
        source->SetClip(std::make_shared<const AudioClip>(clip));
        source->Play();
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_TRUE(logs.Contains(LogLevel::Error, "\"" + clip.name + "\" has no samples"));
    }
    source->SetClip(TwoSeconds());
    source->SetVolume(0.5f);
    source->SetVolume(std::numeric_limits<float>::quiet_NaN());
    // Values above the range are clamped to 1, not refused.
    source->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    source->SetVolume(0.25f);
    // An infinite start time would never arrive, so no schedule is set and the volume stays as it
    // was.
    source->PlayScheduled(std::numeric_limits<double>::infinity());
    EXPECT_FALSE(source->ScheduledStart().has_value());
    EXPECT_FLOAT_EQ(source->Volume(), 0.25f);
}

TEST_F(AudioSourceTest, MuteLoopAndOutputGroupReadBack) {
    AudioMixerSettings settings{"Master", {"Music"}, {}};
    AudioMixer mixer(settings);
    source->SetOutputGroup(mixer.FindGroup("Music"));
    source->SetMute(true);
    source->SetLoop(true);
    ASSERT_NE(source->OutputGroup(), nullptr);
    EXPECT_EQ(source->OutputGroup()->name, "Music");
    EXPECT_TRUE(source->Mute());
    EXPECT_TRUE(source->Loop());
}

TEST_F(AudioSourceTest, ACopyOfATemplateSourceKeepsItsClipAndSettingsButNotItsPlayback) {
    TypeRegistry types;
    types.Register<AudioSource>("AudioSource");
    source->SetVolume(0.3f);
    source->SetLoop(true);
    source->Play();
    // The copy is made with a registry that belongs to this test, so AudioSource has to be
    // registered in it first.
    InstantiateOptions options;
    options.types = &types;
    GameObject* copy = Instantiate(*source->gameObject(), options);
    ASSERT_NE(copy, nullptr);
    const auto* copied = copy->GetComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Clip(), source->Clip());
    EXPECT_EQ(copied->ClipKey(), "drums");
    EXPECT_FLOAT_EQ(copied->Volume(), 0.3f);
    EXPECT_TRUE(copied->Loop());
    // The original was playing when it was copied, and goes on; the copy starts silent.
    EXPECT_FALSE(copied->IsPlaying());
    EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
}  // namespace engine
