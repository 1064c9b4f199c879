/*
 * Checks when AutoSaveService saves locally and when it also uploads, by comparing journal entries
 * after measured stretches of time and after focus, quit, purchase and scene events. The timer
 * tests advance to one second before a run is due and then over it, which pins the interval from
 * both sides. Entry order matters too: a timer run or regained focus uploads before saving, while
 * a purchase or scene change saves first.
 */
#include <gmock/gmock.h>

#include "persistence/autosave/AutoSaveFixture.h"

namespace autosave_test {
namespace {

using ::testing::ElementsAre;

TEST_F(AutoSaveTest, TimerSavesLocallyEveryIntervalOfRealTimeAndUploadsOnTheNthRun) {
    engine::Time::SetTimeScale(0.0f);  // game time stands still; the timer does not
    service.StartAutoSaving();
    Advance(9);
    EXPECT_TRUE(journal.empty());
    Advance(1);
    EXPECT_THAT(journal, ElementsAre("local"));

    Advance(160);  // 17 runs
    EXPECT_EQ(Count("local"), 17);
    EXPECT_EQ(Count("upload"), 0);
    Advance(10);
    EXPECT_EQ(Count("upload"), 1);
    EXPECT_EQ(journal.back(), "local");  // the 18th run uploads, then saves
    // Run 35 falls at 350 s and run 36 at 360 s, so the second upload needs another full 18 runs
    // after the first.
    Advance(170);
    EXPECT_EQ(Count("upload"), 1);
    Advance(10);
    EXPECT_EQ(Count("upload"), 2);
    EXPECT_EQ(Count("local"), 36);
}

TEST_F(AutoSaveTest, SettingsAreReadAtEachRun) {
    struct Case {
        int autoSavesForCloud;
        int uploadsInFiveRuns;
    };
    // Five runs fit into 20 s at a 4 s interval. Zero and negative settings upload on every run,
    // just as 1 does. The order of cases matters because stopping keeps the counter: the cases
    // before the last end with an upload on their fifth run, so a setting of 2 uploads on runs 2
    // and 4.
    for (const Case c : {Case{1, 5}, Case{0, 5}, Case{-3, 5}, Case{5, 1}, Case{2, 2}}) {
        SCOPED_TRACE(c.autoSavesForCloud);
        journal.clear();
        Remote().autoSavesForCloud = c.autoSavesForCloud;
        Remote().autoSaveInterval = 4.0f;
        service.RestartAutoSaving();
        Advance(20);
        EXPECT_EQ(Count("local"), 5);
        EXPECT_EQ(Count("upload"), c.uploadsInFiveRuns);
        service.StopAutoSaving();
    }
}

TEST_F(AutoSaveTest, StoppingEndsTheTimerAndKeepsTheCounter) {
    Remote().autoSavesForCloud = 3;
    service.StartAutoSaving();
    Advance(20);
    service.StopAutoSaving();
    service.StopAutoSaving();  // a second stop does nothing
    Advance(30);
    EXPECT_EQ(Count("local"), 2);
    service.StartAutoSaving();
    // Two runs were counted before the stop, so this single run is the third and uploads; a
    // counter cleared by stopping would give no upload here.
    Advance(10);
    EXPECT_EQ(Count("upload"), 1);
}

TEST_F(AutoSaveTest, FocusChangesSaveAndRestartTheTimerFromAFullInterval) {
    service.StartAutoSaving();
    Advance(6);
    FocusListener::OnApplicationFocused().Raise(false);
    EXPECT_THAT(journal, ElementsAre("local instant"));
    // Six seconds had already passed when focus was lost. Had the old timer gone on, it would have
    // saved 4 s into this stretch.
    Advance(9);
    EXPECT_EQ(Count("local"), 0);
    Advance(1);
    EXPECT_EQ(Count("local"), 1);

    journal.clear();
    Advance(3);
    // Regaining focus also uploads, and does so before the save; losing it only saves.
    FocusListener::OnApplicationFocused().Raise(true);
    EXPECT_THAT(journal, ElementsAre("upload", "local instant"));
    Advance(9);
    EXPECT_EQ(Count("local"), 0);
    Advance(1);
    EXPECT_EQ(Count("local"), 1);
}

TEST_F(AutoSaveTest, AFocusChangeStartsATimerThatWasNeverStarted) {
    FocusListener::OnApplicationFocused().Raise(false);
    Advance(10);
    EXPECT_THAT(journal, ElementsAre("local instant", "local"));
}

TEST_F(AutoSaveTest, QuittingSavesAtOnceWithoutUploading) {
    FocusListener::OnApplicationQuitEvent().Raise();
    EXPECT_THAT(journal, ElementsAre("local instant"));
}

TEST_F(AutoSaveTest, APurchaseOfAnyProductSavesAndUploads) {
    for (StoreProductTypeId product :
         {StoreProductTypeId::Unknown, StoreProductTypeId::PiggyBank_01}) {
        journal.clear();
        store.purchased.Raise(product);
        EXPECT_THAT(journal, ElementsAre("local instant", "upload"));
    }
}

TEST_F(AutoSaveTest, ASceneChangeSavesUploadsAndTheTimerGoesOnInTheNewScene) {
    Remote().autoSavesForCloud = 2;
    service.StartAutoSaving();
    Advance(10);  // counter at 1
    Advance(5);
    // The upload made by the scene change does not reset the run counter: it stays at 1, so the
    // next timer run is the second and uploads again.
    ChangeScene();
    EXPECT_THAT(journal, ElementsAre("local", "local instant", "upload"));
    journal.clear();
    Advance(9);
    EXPECT_TRUE(journal.empty());
    Advance(1);  // a full interval after the load; the counter went on
    EXPECT_THAT(journal, ElementsAre("upload", "local"));
}

TEST_F(AutoSaveTest, ASceneChangeDoesNotStartATimerThatIsNotWanted) {
    ChangeScene();
    // The first change finds a timer that was never started, the second one that was started and
    // then stopped; neither may bring it to life.
    service.StartAutoSaving();
    service.StopAutoSaving();
    ChangeScene();
    // A scene change saves by itself, so those entries are removed before looking for timer runs.
    journal.clear();
    Advance(30);
    EXPECT_TRUE(journal.empty());
}

TEST_F(AutoSaveTest, UploadsLogTheWholeSecondsSinceTheLastOne) {
    store.purchased.Raise(StoreProductTypeId::Unknown);
    EXPECT_TRUE(log.Contains(
        "[Cloud]</color></b> Auto saving game data to cloud. Time since last save: 0 s"));
    // The elapsed time is cut to whole seconds, not rounded: 185.7 is logged as 185.
    clock.now = clock.now.AddSeconds(185.7);
    scene.started.Raise();
    EXPECT_TRUE(log.Contains("Time since last save: 185 s"));
}

TEST_F(AutoSaveTest, DisposingEndsTheReactionsAndTheTimer) {
    service.StartAutoSaving();
    service.Dispose();
    FocusListener::OnApplicationFocused().Raise(true);
    FocusListener::OnApplicationQuitEvent().Raise();
    store.purchased.Raise(StoreProductTypeId::Unknown);
    ChangeScene();
    Advance(30);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace autosave_test
