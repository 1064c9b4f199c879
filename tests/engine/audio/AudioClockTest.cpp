/*
 * Exercises the process-wide audio clock, which counts whole samples and derives seconds from the
 * count and the sample rate. The fixture resets it before and after a test because its state is
 * static and would carry over.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/AudioClock.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

class AudioClockTest : public ::testing::Test {
protected:
    void SetUp() override { AudioClock::ResetForTests(); }
    void TearDown() override { AudioClock::ResetForTests(); }
    LogCapture logs;
};

TEST_F(AudioClockTest, CountsWholeSamplesAndReadsThemAsDoubleSeconds) {
    AudioClock::AdvanceSamples(48000 * 3 + 1);
    EXPECT_EQ(AudioClock::Samples(), 144001);
    EXPECT_DOUBLE_EQ(AudioClock::Time(), 144001.0 / 48000.0);
    AudioClock::Advance(0.5);
    // Half a second adds 24000 samples to 144001.
    EXPECT_EQ(AudioClock::Samples(), 168001);
    // Hours in, one sample still shows.
    AudioClock::Advance(36000.0);
    const double before = AudioClock::Time();
    AudioClock::AdvanceSamples(1);
    EXPECT_NEAR(AudioClock::Time() - before, 1.0 / 48000.0, 1e-9);
}

TEST_F(AudioClockTest, NeverRunsBackwardsAndKeepsItsTimeAcrossARateChange) {
    AudioClock::Advance(2.0);
    AudioClock::Advance(-1.0);
    AudioClock::Advance(std::numeric_limits<double>::quiet_NaN());
    AudioClock::AdvanceSamples(-5);
    EXPECT_DOUBLE_EQ(AudioClock::Time(), 2.0);
    // One message for each refused step: the negative time, the NaN and the negative sample count.
    EXPECT_EQ(logs.Count("AudioClock: refused"), 3);

    AudioClock::SetSampleRate(44100);
    // The count is rescaled to keep the time: 2 s times 44100 is 88200.
    EXPECT_EQ(AudioClock::Samples(), 88200);
    EXPECT_DOUBLE_EQ(AudioClock::Time(), 2.0);
    AudioClock::SetSampleRate(0);
    EXPECT_EQ(AudioClock::SampleRate(), 44100);
}

}  // namespace
}  // namespace engine
