/*
 * Checks how the music system plans sections and transitions on the audio clock, and how states
 * and stops change the volume of its tracks. Tests build tracks, wake the rig, start playback and
 * then step the clock and the frames, because a source must be given its start time before that
 * moment comes. Sources 0 and 1 take turns with the sections, and source 2 plays transitions.
 * Tracks are filled before waking, since waking already examines their sections.
 */
#include <gtest/gtest.h>

#include "audiofx/audio/MusicTestSupport.h"
#include "engine/core/Log.h"

namespace game {
namespace {

using test_music::MakeSection;
using test_music::MakeTransition;
using PlayState = DynamicMusicSystem::PlayState;

class DynamicMusicSystemTest : public ::testing::Test {
protected:
    // One track on a repeating section: 0.5 s lead-in, 4 s body, 0.5 s tail; a second
    // section "B" further on the clip.
    music::Track& RepeatingTrack() {
        return rig.AddTrack(
            {MakeSection("A", 0.0, 0.5, 4.0, 0.5), MakeSection("B", 10.0, 0.25, 4.0, 0.5)});
    }
    // Playback starts with the clock at 10 s, so expected times are absolute: A has its first
    // downbeat at 10.5 and its body ends at 14.5.
    void StartAtTen() {
        engine::AudioClock::Advance(10.0);
        rig.music->StartPlaybackAllTracks();
    }

    engine::LogCapture log;
    test_music::MusicRig rig;
};

TEST_F(DynamicMusicSystemTest, ARepeatingSectionIsHandedToTheOtherSourceOneSecondBeforeItsLeadIn) {
    RepeatingTrack();
    rig.Wake();
    StartAtTen();

    EXPECT_EQ(rig.music->CurrentPlayState(), PlayState::playing);
    EXPECT_EQ(rig.Source(0, 0).ScheduledStart(), 10.0);
    EXPECT_EQ(rig.Source(0, 0).TimeSamples(), 0);
    EXPECT_DOUBLE_EQ(rig.music->tracks[0].ScheduledSectionSwitchTime(), 14.5);

    rig.Run(3.0);  // the clock at 13.0: not yet past 14.5 - 1.5
    EXPECT_FALSE(rig.Source(0, 1).ScheduledStart().has_value());
    // One more frame passes 13.0, so the repeat is placed with its lead-in at 14.5 - 0.5 = 14.0.
    // The old source sounds on through its tail to 15.0, and the next switch lies one body later,
    // at 18.5.
    rig.Run(0.02);
    ASSERT_TRUE(rig.Source(0, 1).ScheduledStart().has_value());
    EXPECT_DOUBLE_EQ(*rig.Source(0, 1).ScheduledStart(), 14.0);
    EXPECT_DOUBLE_EQ(*rig.Source(0, 0).ScheduledEnd(), 15.0);
    EXPECT_DOUBLE_EQ(rig.music->tracks[0].ScheduledSectionSwitchTime(), 18.5);
}

TEST_F(DynamicMusicSystemTest, AMissedLookAheadRepeatsTheSectionAndTheQueuedOneFollowsABodyLater) {
    RepeatingTrack();
    rig.Wake();
    StartAtTen();
    rig.music->QueueSectionAllTracks("B");
    rig.Run(2.0);
    // A long frame: at 14.3 only 0.2 s remain, less than the 0.25 s lead-in of "B".
    engine::AudioClock::Advance(2.3);
    // A is repeated with a start of 14.0, already 0.3 s in the past, which keeps the downbeat at
    // 14.5 instead of shifting the beat.
    rig.Frame(2.3f);

    const music::Track& track = rig.music->tracks[0];
    EXPECT_EQ(track.CurrentSection()->name, "A");
    EXPECT_EQ(track.NextSection()->name, "B");
    EXPECT_DOUBLE_EQ(*rig.Source(0, 1).ScheduledStart(), 14.0);
    EXPECT_DOUBLE_EQ(track.ScheduledSectionSwitchTime(), 18.5);

    // The clock reaches 17.3, past B's deadline of 18.5 - (0.25 + 1.0) = 17.25, so B goes to
    // source 0 and leaves the queue.
    rig.Run(3.0);
    EXPECT_EQ(track.CurrentSection()->name, "B");
    EXPECT_DOUBLE_EQ(*rig.Source(0, 0).ScheduledStart(), 18.25);
    EXPECT_EQ(rig.Source(0, 0).TimeSamples(), 10 * 48000);
    EXPECT_FALSE(track.HasQueuedSection());
}

TEST_F(DynamicMusicSystemTest, ATransitionAndTheSectionMeetOnTheDownbeatWhicheverLeadsLonger) {
    struct Case {
        double transitionLead;
        double sectionStart;
        double transitionStart;
        double downbeat;
    };
    // The longer lead-in starts at 10.0 and sets the downbeat, and the other waits to meet it.
    // With a 1.5 s transition the downbeat is 11.5 and the section starts at 11.5 - 0.5 = 11.0;
    // with 0.2 s it is 10.5 and the transition starts at 10.3.
    for (const Case c : {Case{1.5, 11.0, 10.0, 11.5}, Case{0.2, 10.0, 10.3, 10.5}}) {
        SCOPED_TRACE(c.transitionLead);
        // A new rig for each case sets the clock back to zero, so the advance below means 10 s
        // both times.
        test_music::MusicRig local;
        music::Track& track = local.AddTrack({MakeSection("A", 0.0, 0.5, 4.0, 0.5)});
        track.transitions.push_back(MakeTransition("Fill", c.transitionLead, 0.25));
        local.Wake();
        engine::AudioClock::Advance(10.0);
        local.music->StartPlaybackAllTracks("", "Fill");
        EXPECT_DOUBLE_EQ(*local.Source(0, 0).ScheduledStart(), c.sectionStart);
        EXPECT_DOUBLE_EQ(*local.Source(0, 2).ScheduledStart(), c.transitionStart);
        EXPECT_DOUBLE_EQ(*local.Source(0, 2).ScheduledEnd(), c.downbeat + 0.25);
        EXPECT_DOUBLE_EQ(track.ScheduledSectionSwitchTime(), c.downbeat + 4.0);
        EXPECT_EQ(track.NextTransition(), nullptr);
    }
}

TEST_F(DynamicMusicSystemTest, APendingTransitionIsScheduledToEndOnTheNextDownbeat) {
    music::Track& track = RepeatingTrack();
    track.transitions.push_back(MakeTransition("Fill", 1.0, 0.25));
    rig.Wake();
    StartAtTen();
    rig.music->GoToSectionAllTracks("B", "Fill");
    // The transition's longer lead-in decides the deadline; B alone could wait until 14.5 - 1.25 =
    // 13.25. B counts as the current section once it is scheduled, before it is heard.
    rig.Run(2.6);  // past 14.5 - (1.0 + 1.0)
    EXPECT_DOUBLE_EQ(*rig.Source(0, 2).ScheduledStart(), 13.5);
    EXPECT_DOUBLE_EQ(*rig.Source(0, 2).ScheduledEnd(), 14.75);
    EXPECT_DOUBLE_EQ(*rig.Source(0, 1).ScheduledStart(), 14.25);
    EXPECT_EQ(track.CurrentSection()->name, "B");
}

TEST_F(DynamicMusicSystemTest, QueueingTheNextSectionWrapsFromTheLastToTheFirst) {
    RepeatingTrack();
    rig.Wake();
    rig.music->StartPlaybackAllTracks("B");
    rig.music->QueueSectionNextAllTracks(false);
    EXPECT_EQ(rig.music->tracks[0].NextSection()->name, "A");
    // Without this the second check would pass on the A left in the queue.
    rig.music->ClearSectionQueueAllTracks();
    rig.music->QueueSectionPreviousAllTracks(false);
    EXPECT_EQ(rig.music->tracks[0].NextSection()->name, "A");
}

TEST_F(DynamicMusicSystemTest, StatesFadeTracksByTheirListsAndAStopFadeIsNotInterrupted) {
    rig.music->states = {{"Explore", "e"}, {"CombatFast", "c"}};
    music::Track& always = RepeatingTrack();
    music::Track& combat = RepeatingTrack();
    combat.stateIDs = {"c"};
    rig.Wake();
    StartAtTen();
    // The first state in the list applies until another is asked for. A track without state ids
    // keeps full volume in both states, while the other starts silent.
    EXPECT_EQ(rig.music->CurrentState()->name, "Explore");
    EXPECT_EQ(combat.volume, 0.0f);

    rig.music->GoToState("CombatFast");
    // Half way through the fade the source has 0.25, the square of the track's 0.5.
    rig.Run(2.5);
    EXPECT_NEAR(combat.volume, 0.5f, 0.02f);
    EXPECT_NEAR(rig.Source(1, 0).Volume(), 0.25f, 0.02f);
    EXPECT_EQ(always.volume, 1.0f);

    rig.music->GoToState("NoSuchState");
    EXPECT_EQ(rig.music->CurrentState()->name, "CombatFast");

    rig.music->StopPlaybackAllTracks();
    EXPECT_EQ(rig.music->CurrentPlayState(), PlayState::stopping);
    // The state change must not lift the fade target from 0 again, or the music would play on
    // after a stop.
    rig.music->GoToState("Explore");
    EXPECT_TRUE(always.IsFadingOut());
    EXPECT_EQ(always.CurrentFadeTarget(), 0.0f);
    rig.Run(5.2);
    EXPECT_EQ(rig.music->CurrentPlayState(), PlayState::stopped);
    EXPECT_FALSE(always.IsPlaying());
}

TEST_F(DynamicMusicSystemTest, WithoutStateFadingAChangeIsHeardFromTheNextSection) {
    rig.music->states = {{"Explore", "e"}, {"Shop", "s"}};
    music::Track& track = RepeatingTrack();
    track.stateIDs = {"e"};
    track.fadeOnStateSwitch = false;
    rig.Wake();
    StartAtTen();
    rig.music->GoToState("Shop");
    rig.Run(0.5);
    EXPECT_EQ(rig.Source(0, 0).Volume(), 1.0f);
    // At 13.5 the repeat is already placed on source 1 with the silent volume, while source 0
    // keeps 1.0 to its end.
    rig.Run(3.0);
    EXPECT_EQ(rig.Source(0, 1).Volume(), 0.0f);
    EXPECT_EQ(rig.Source(0, 0).Volume(), 1.0f);
}

TEST_F(DynamicMusicSystemTest, BadSectionsTracksAndFadesFallBackSafely) {
    // A body of no length is refused at wake-up; a section not placed on the clip is never
    // switched to; a track without a clip does not start; a fade of no length lands at once.
    music::Section unplaced = MakeSection("Unplaced", 20.0, 0.5, 4.0, 0.5);
    unplaced.intro = -1;
    music::Track& track = rig.AddTrack({MakeSection("A", 0.0, 0.5, 4.0, 0.5, "Unplaced"),
                                        MakeSection("Empty", 5.0, 0.5, 0.0, 0.5), unplaced});
    music::Track& silent = rig.AddTrack({MakeSection("A", 0.0, 0.5, 4.0, 0.5)}, false);
    rig.Wake();
    EXPECT_TRUE(log.Contains("section \"Empty\" refused: its body is not longer than 0 s"));
    ASSERT_EQ(track.sections.size(), 2u);

    StartAtTen();
    EXPECT_FALSE(silent.IsPlaying());
    rig.Run(4.0);
    EXPECT_FALSE(rig.Source(0, 1).ScheduledStart().has_value());
    EXPECT_EQ(track.CurrentSection()->name, "A");

    // Names that match nothing change nothing.
    rig.music->GoToSectionAllTracks("NoSuchSection", "NoSuchFill");
    EXPECT_FALSE(track.HasQueuedSection());
    EXPECT_EQ(track.NextTransition(), nullptr);

    // A frame of zero seconds moves no time, so only a fade that skips its interpolation can reach
    // 0 here.
    track.UpdateFadeTargetAndDuration(0.0f, 0.0f);
    rig.Frame(0.0f);
    EXPECT_EQ(track.volume, 0.0f);
    EXPECT_EQ(rig.Source(0, 0).Volume(), 0.0f);
}

TEST_F(DynamicMusicSystemTest, ANamelessSectionIsNeverSwitchedTo) {
    music::Section nameless = MakeSection("", 10.0, 0.25, 4.0, 0.5);
    nameless.name.reset();
    music::Track& track = rig.AddTrack({MakeSection("A", 0.0, 0.5, 4.0, 0.5), nameless});
    rig.Wake();
    StartAtTen();
    rig.music->QueueSectionNextAllTracks(false);
    // The queue accepts a section without a name; it is passed over only when the switch is due.
    ASSERT_TRUE(track.HasQueuedSection());
    rig.Run(4.0);
    EXPECT_EQ(track.CurrentSection()->name, "A");
    EXPECT_FALSE(rig.Source(0, 1).ScheduledStart().has_value());
}

TEST_F(DynamicMusicSystemTest, AStopAfterASectionEndsPlaybackAfterItsTail) {
    music::Track& track = RepeatingTrack();
    // Without a stop fade the track plays its section out: no repeat is placed, and the state
    // becomes stopped only once the clock passes the end of the tail at 15.0.
    track.fadeOnStop = false;
    rig.Wake();
    StartAtTen();
    rig.music->StopPlaybackAllTracks();
    rig.Run(4.0);
    EXPECT_DOUBLE_EQ(*rig.Source(0, 0).ScheduledEnd(), 15.0);
    EXPECT_FALSE(rig.Source(0, 1).ScheduledStart().has_value());
    rig.Run(1.1);
    EXPECT_EQ(rig.music->CurrentPlayState(), PlayState::stopped);
}

}  // namespace
}  // namespace game
