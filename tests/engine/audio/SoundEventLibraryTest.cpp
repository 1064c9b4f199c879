/*
 * Covers the library that turns event keys into playing sounds and keeps a record of plays and
 * stops. A play looks up the event in a source, here an in-memory fake, and returns a nonzero id
 * with which the live instance can be found, or 0 when nothing is played. Two kinds of time are at
 * work: starts and clip ends follow the audio clock, while fades advance with the delta passed to
 * Update. Tests that wait for a clip to end must therefore move the clock and then call Update,
 * which removes what has finished.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClock.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/schema/Record.h"

namespace engine {
namespace {

using Action = SoundRecord::Action;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// An event source backed by a map, so a test decides which keys exist. An unknown key gives null,
// and adding a key again replaces its event.
class FakeSoundEvents final : public ISoundEventSource {
public:
    std::shared_ptr<const SoundEvent> FindEvent(std::string_view key) override {
        // The map compares plain strings, so the view has to be turned into one before the search.
        const auto it = events.find(std::string(key));
        return it == events.end() ? nullptr : it->second;
    }
    void Add(const std::string& key, SoundEvent event) {
        events[key] = std::make_shared<const SoundEvent>(std::move(event));
    }
    std::map<std::string, std::shared_ptr<const SoundEvent>> events;
};

// One second of sound at 48 kHz.
SoundEvent OneSecond(const char* name, bool loop = false) {
    // The 0.8 is the event's own volume, the base for the volumes expected below; the pitch is 1.
    return SoundEvent{name, AudioClip{name, 48000, 48000, 1}, 0.8f, 1.0f, loop, "SFX"};
}

class SoundEventLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioClock::ResetForTests();
        events.Add("hit", OneSecond("hit"));
        events.Add("theme", OneSecond("theme", true));
        events.Add("battle", OneSecond("battle", true));
        // A default event counts as empty: playing it gives 0 without a log entry, unlike a
        // missing or broken one.
        events.Add("empty", SoundEvent{});
        events.Add("broken",
                   SoundEvent{"broken", AudioClip{"broken", 100, 0, 1}, 1.0f, 1.0f, false, ""});
    }
    void TearDown() override { AudioClock::ResetForTests(); }

    LogCapture logs;
    World world;
    FakeSoundEvents events;
    // Declared after the event source it is built on, so it is destroyed before it.
    SoundEventLibrary library{events};
};

// A long session of plays and stops keeps its records bounded, with every play and stop of
// the latest frames in order.
TEST_F(SoundEventLibraryTest, ALongSessionKeepsTheLatestRecordsWithinABound) {
    // With two records a frame this writes more than ten times the kept amount, enough to force
    // trimming.
    const int frames = static_cast<int>(5 * SoundEventLibrary::kRecordsKept) + 1;
    int lastPlayed = 0;
    for (int frame = 0; frame < frames; ++frame) {
        lastPlayed = library.Play2D("hit");
        // A fade of zero removes the sound at once, so no instance is left over from one frame to
        // the next.
        library.StopEvent("hit", SoundMode::Flat, 0.0f);
        library.Update(1.0f / 60.0f);
    }
    const std::vector<SoundRecord>& records = library.Records();
    ASSERT_GE(records.size(), SoundEventLibrary::kRecordsKept);
    EXPECT_LE(records.size(), 2 * SoundEventLibrary::kRecordsKept);
    EXPECT_TRUE(library.Playing().empty());
    for (std::size_t pair = 0; pair < SoundEventLibrary::kRecordsKept / 2; ++pair) {
        // Each frame adds a play and then its stop, so pair 0 is the last two records, pair 1 the
        // two before them. Ids rise by one with each play, which dates a record to its frame.
        const SoundRecord& play = records[records.size() - 2 - 2 * pair];
        const SoundRecord& stop = records[records.size() - 1 - 2 * pair];
        ASSERT_EQ(play.action, Action::Play);
        ASSERT_EQ(play.instance, lastPlayed - static_cast<int>(pair));
        ASSERT_EQ(stop.action, Action::Stop);
        ASSERT_EQ(stop.key, "hit");
    }
}

TEST_F(SoundEventLibraryTest, RecordsEveryPlayWithItsModePositionAndParameters) {
    Transform* zombie = world.CreateGameObject("zombie")->transform();
    zombie->SetPosition({4.0f, 0.0f, 2.0f});
    SoundParameters shot;
    shot.startDelay = 0.1f;
    shot.pitchSemitones = 12.0f;
    shot.pitchRatio = 0.5f;
    shot.volumeRatio = 0.5f;

    EXPECT_NE(library.Play2D("hit"), 0);
    EXPECT_NE(library.PlayAt("hit", {1.0f, 2.0f, 3.0f}, shot), 0);
    EXPECT_NE(library.PlayAttached("hit", *zombie), 0);
    library.StopAt(*zombie, 0.0f);

    const auto& records = library.Records();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].mode, SoundMode::Flat);
    EXPECT_EQ(records[1].mode, SoundMode::AtPosition);
    EXPECT_EQ(records[1].position, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_FLOAT_EQ(records[1].startDelay, 0.1f);
    EXPECT_FLOAT_EQ(records[1].pitch, 1.0f);  // an octave up at half speed
    // The event's 0.8 times the volume ratio of 0.5.
    EXPECT_FLOAT_EQ(records[1].volume, 0.4f);
    EXPECT_EQ(records[2].mode, SoundMode::Attached);
    // A play attached to a transform is recorded with the position the transform had at that
    // moment.
    EXPECT_EQ(records[2].position, Vector3(4.0f, 0.0f, 2.0f));
    EXPECT_EQ(records[3].action, Action::Stop);
    EXPECT_EQ(records[3].mode, SoundMode::AtTransform);
    // StopAt ended the attached sound alone; the flat one and the placed one go on.
    EXPECT_EQ(library.Playing().size(), 2u);
}

TEST_F(SoundEventLibraryTest, SoundsStartAfterTheirDelayAndEndWithTheirClipOnTheAudioClock) {
    SoundParameters later;
    later.startDelay = 0.5f;
    later.pitchSemitones = -12.0f;
    const int id = library.Play2D("hit", later);
    const SoundInstance* sound = library.Find(id);
    ASSERT_NE(sound, nullptr);
    EXPECT_DOUBLE_EQ(sound->startTime, 0.5);
    EXPECT_NEAR(*sound->endTime, 2.5, 1e-6);  // half pitch plays twice as long

    // At 2.4 the clip still has 0.1 s left. The small deltas given to Update do not bring the end
    // nearer; the clock does.
    AudioClock::Advance(2.4);
    library.Update(0.016f);
    EXPECT_NE(library.Find(id), nullptr);
    AudioClock::Advance(0.1);
    library.Update(0.016f);
    EXPECT_EQ(library.Find(id), nullptr);
    // A looping event has no end of its own.
    EXPECT_FALSE(library.Find(library.Play2D("theme"))->endTime.has_value());
}

TEST_F(SoundEventLibraryTest, MusicFadesOutTheOtherMusicAndEveryStepIsRecordedInOrder) {
    const int theme = library.PlayMusic("theme", 1.0f);
    const int hit = library.Play2D("hit");
    const int battle = library.PlayMusic("battle", 2.0f);

    const auto& records = library.Records();
    ASSERT_EQ(records.size(), 4u);
    // Records 0 and 1 are the first two plays. The old music's stop comes before the new music's
    // play, and its fade-out takes the 2 s given for the new track.
    EXPECT_EQ(records[2].action, Action::Stop);
    EXPECT_EQ(records[2].mode, SoundMode::Music);
    EXPECT_EQ(records[2].key, "theme");
    EXPECT_EQ(records[2].instance, theme);
    EXPECT_FLOAT_EQ(records[2].fadeOut, 2.0f);
    EXPECT_EQ(records[3].key, "battle");

    library.Update(1.0f);
    ASSERT_NE(library.Find(theme), nullptr);
    // Halfway through the 2 s fade, 0.8 has dropped to 0.4. The new music is at full volume
    // already, and the one-second hit is still there because the audio clock has not moved.
    EXPECT_FLOAT_EQ(library.Find(theme)->AudibleVolume(), 0.4f);
    EXPECT_FLOAT_EQ(library.Find(battle)->AudibleVolume(), 0.8f);
    EXPECT_FLOAT_EQ(library.Find(hit)->AudibleVolume(), 0.8f);
    library.Update(1.0f);
    // The second update completes the fade, and the instance is removed in the same call.
    EXPECT_EQ(library.Find(theme), nullptr);
    EXPECT_NE(library.Find(battle), nullptr);
}

TEST_F(SoundEventLibraryTest, AStopWithAFadeOutLowersTheVolumeOverTheFade) {
    Transform* car = world.CreateGameObject("car")->transform();
    const int engine = library.PlayAttached("theme", *car);
    const int elsewhere = library.Play2D("theme");
    library.StopAt(*car, 0.5f);
    std::vector<float> volumes;
    for (int frame = 0; frame < 3; ++frame) {
        library.Update(0.2f);
        const SoundInstance* sound = library.Find(engine);
        // A sound that has been removed is entered as silence, so the end of the fade can be
        // checked like the other steps.
        volumes.push_back(sound == nullptr ? 0.0f : sound->AudibleVolume());
    }
    // After 0.2 s of a 0.5 s fade three fifths remain: 0.8 times 0.6 is 0.48. After 0.4 s one
    // fifth remains, 0.16, and the third step passes the end.
    EXPECT_NEAR(volumes[0], 0.48f, 1e-5f);
    EXPECT_NEAR(volumes[1], 0.16f, 1e-5f);
    EXPECT_EQ(volumes[2], 0.0f);
    EXPECT_NE(library.Find(elsewhere), nullptr);

    library.StopAll();
    EXPECT_TRUE(library.Playing().empty());
    EXPECT_EQ(library.Records().back().mode, SoundMode::All);
}

TEST_F(SoundEventLibraryTest, StoppingAnEventStopsOnlyItsPlaysInThatMode) {
    const int flat = library.Play2D("theme");
    // The same event in another mode, and below it another event in the same mode: a stop has to
    // match both key and mode.
    const int placed = library.PlayAt("theme", {1, 0, 0});
    const int other = library.Play2D("battle");
    library.StopEvent("theme", SoundMode::Flat, 0.0f);
    EXPECT_EQ(library.Find(flat), nullptr);
    EXPECT_NE(library.Find(placed), nullptr);
    EXPECT_NE(library.Find(other), nullptr);
    EXPECT_EQ(library.Records().back().key, "theme");
    EXPECT_EQ(library.Records().back().action, SoundRecord::Action::Stop);
}

TEST_F(SoundEventLibraryTest, AttachedSoundsFollowTheirTransformAndReadTheirIntensityEveryFrame) {
    Transform* car = world.CreateGameObject("car")->transform();
    float speed = 0.25f;
    SoundParameters parameters;
    // The function reads the local by reference, so a later change to speed shows at the next
    // Update, and speed has to live as long as updates call it.
    parameters.intensity = [&speed] { return speed; };
    const int id = library.PlayAttached("theme", *car, parameters);
    car->SetPosition({0.0f, 0.0f, 9.0f});
    library.Update(0.016f);
    EXPECT_EQ(library.Find(id)->position, Vector3(0.0f, 0.0f, 9.0f));
    EXPECT_FLOAT_EQ(library.Find(id)->intensity, 0.25f);
    speed = kNaN;
    library.Update(0.016f);
    library.Update(0.016f);
    // A NaN intensity is replaced by 0, and two updates with it give a single message.
    EXPECT_FLOAT_EQ(library.Find(id)->intensity, 0.0f);
    EXPECT_EQ(logs.Count("non-finite intensity"), 1);
}

TEST_F(SoundEventLibraryTest, EmptyMissingAndBrokenEventsPlayNothing) {
    EXPECT_EQ(library.Play2D(""), 0);
    EXPECT_EQ(library.Play2D("empty"), 0);
    EXPECT_TRUE(logs.Entries().empty());
    EXPECT_EQ(library.Play2D("missing"), 0);
    EXPECT_EQ(library.PlayAt("missing", Vector3::one), 0);
    EXPECT_EQ(library.PlayMusic("broken", 1.0f), 0);
    EXPECT_EQ(library.Play2D("broken"), 0);
    // Two failed plays in different modes are reported once, so a sound requested every frame does
    // not flood the log.
    EXPECT_EQ(logs.Count("no sound event \"missing\""), 1);
    EXPECT_EQ(logs.Count("\"broken\" without samples, rate or channels"), 1);
    // A play that gives 0 leaves no record.
    EXPECT_TRUE(library.Records().empty());
}

TEST_F(SoundEventLibraryTest, NonFiniteParametersFallBackToNeutralValues) {
    SoundParameters bad;
    bad.pitchSemitones = kNaN;
    bad.pitchRatio = 0.0f;
    bad.volumeRatio = kNaN;
    bad.startDelay = -1.0f;
    library.Play2D("hit", bad);
    const SoundRecord& record = library.Records().back();
    EXPECT_FLOAT_EQ(record.pitch, 1.0f);
    EXPECT_FLOAT_EQ(record.volume, 0.8f);
    EXPECT_FLOAT_EQ(record.startDelay, 0.0f);
    // One message for each of the four bad values. A pitch ratio of zero and a negative delay are
    // finite but are replaced too: the ratio by 1, the delay by 0.
    EXPECT_EQ(logs.Count("SoundEventLibrary: \"hit\" got"), 4);
}

TEST_F(SoundEventLibraryTest, EventsReadFromData) {
    SoundEvent event;
    const auto result = FromJson(R"({"name": "lootPickup", "volume": 0.5, "outputGroup": "UI",
        "clip": {"name": "pickup", "samples": 22050, "frequency": 44100, "channels": 2}})",
                                 event);
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_FALSE(event.IsEmpty());
    // 22050 samples at 44100 per second.
    EXPECT_DOUBLE_EQ(event.clip.Length(), 0.5);
    events.Add("lootPickup", event);
    const int id = library.Play2D("lootPickup");
    EXPECT_EQ(library.Find(id)->outputGroup, "UI");
}

}  // namespace
}  // namespace engine
