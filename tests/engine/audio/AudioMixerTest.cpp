/*
 * Drives an audio mixer built from JSON settings: reading and writing its exposed parameters, the
 * log of those writes, and the lookup of groups by name. Writes are logged whether accepted or
 * refused, and the log is trimmed so that a long session cannot grow it without end. Unknown names
 * are reported as errors and give a false or null result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/schema/Record.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// MUS_Volume leaves out defaultDb on purpose for the tests: it must then start at 0.
AudioMixerSettings FromData() {
    AudioMixerSettings settings;
    const auto result = FromJson(R"({"name": "Master", "groups": ["SFX", "Music"],
        "parameters": [{"name": "SFX_Volume", "defaultDb": -6}, {"name": "MUS_Volume"}]})",
                                 settings);
    EXPECT_TRUE(result.Ok()) << result.error;
    return settings;
}

TEST(AudioMixerTest, ParametersStartAtTheirDefaultsFromData) {
    AudioMixer mixer(FromData());
    EXPECT_EQ(mixer.GetFloat("SFX_Volume"), -6.0f);
    EXPECT_EQ(mixer.GetFloat("MUS_Volume"), 0.0f);
    EXPECT_EQ(mixer.GetFloat("VO_Volume"), std::nullopt);
}

TEST(AudioMixerTest, SetReportsWhetherTheNameExistsAndEveryWriteIsLogged) {
    LogCapture logs;
    AudioMixer mixer(FromData());
    EXPECT_TRUE(mixer.SetFloat("SFX_Volume", -80.0f));
    EXPECT_FALSE(mixer.SetFloat("UI_Volume", 0.0f));
    EXPECT_FALSE(mixer.SetFloat("MUS_Volume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(mixer.GetFloat("SFX_Volume"), -80.0f);
    EXPECT_EQ(mixer.GetFloat("MUS_Volume"), 0.0f);
    ASSERT_EQ(mixer.Writes().size(), 3u);
    EXPECT_EQ(mixer.Writes()[0], (AudioMixer::Write{"SFX_Volume", -80.0f, true}));
    EXPECT_EQ(mixer.Writes()[1], (AudioMixer::Write{"UI_Volume", 0.0f, false}));
    // The refused value is NaN, which is unequal to itself, so comparing the whole write would
    // fail; the flag is checked alone.
    EXPECT_FALSE(mixer.Writes()[2].accepted);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "no exposed parameter \"UI_Volume\""));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "non-finite value for \"MUS_Volume\""));
}

// A volume written every frame of a long session: the log stays bounded and still holds every
// write of the latest frames, in order.
TEST(AudioMixerTest, AWriteEveryFrameKeepsTheLatestFramesWithinABound) {
    AudioMixer mixer(FromData());
    // Ten times the kept amount forces repeated trimming, and the extra 3 makes the run stop off a
    // multiple of it.
    const int frames = static_cast<int>(10 * AudioMixer::kWritesKept) + 3;
    for (int frame = 0; frame < frames; ++frame) {
        // The values step from 0 down to -79 and start over, so a dropped or swapped neighbour
        // changes what is found at an index.
        mixer.SetFloat("MUS_Volume", -static_cast<float>(frame % 80));
    }
    const std::vector<AudioMixer::Write>& writes = mixer.Writes();
    ASSERT_GE(writes.size(), AudioMixer::kWritesKept);
    EXPECT_LE(writes.size(), 2 * AudioMixer::kWritesKept);
    // Walks back from the newest write: back 0 is the last frame, back 1 the one before it.
    for (std::size_t back = 0; back < AudioMixer::kWritesKept; ++back) {
        const int frame = frames - 1 - static_cast<int>(back);
        ASSERT_EQ(writes[writes.size() - 1 - back],
                  (AudioMixer::Write{"MUS_Volume", -static_cast<float>(frame % 80), true}))
            << "frame " << frame;
    }
}

TEST(AudioMixerTest, GroupsAreFoundByName) {
    LogCapture logs;
    AudioMixer mixer(FromData());
    const auto music = mixer.FindGroup("Music");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->mixer, "Master");
    EXPECT_EQ(music, mixer.FindGroup("Music"));
    EXPECT_EQ(mixer.FindGroup("Voice"), nullptr);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "no group \"Voice\""));
}

}  // namespace
}  // namespace engine
