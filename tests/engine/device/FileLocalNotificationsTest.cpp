/*
 * Exercises a notification set that is kept in a file: what a second object reads back from the
 * first one's file, how malformed lines and a failing write are handled, and what a kill in the
 * middle of a replacement leaves. The kill test runs a child that replaces the set endlessly and
 * reports each number, while the parent kills it and reads the file. Because the reminders of one
 * set share a title, a mixture of two sets can be told from a whole one.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/FileLocalNotifications.h"
#include "support/KilledChild.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

std::int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Gives each test a folder of its own and removes it afterwards, so no test starts with another's
// notifications.
class NotificationFolder : public ::testing::Test {
protected:
    NotificationFolder() : folder_(MakeFreshFolder("ashcamp-notifications-")) {}
    ~NotificationFolder() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path File() const { return folder_ / "notifications.tsv"; }

    std::filesystem::path folder_;
};

LocalNotification Reminder(std::string title, std::int64_t at) {
    LocalNotification notification;
    notification.title = std::move(title);
    // Holds a line break, a tab and a backslash, the characters that would split or confuse a line
    // of tab-separated fields if they were written as they are.
    notification.text = "line one\nline\ttwo \\ end";
    notification.fireTimeUnix = at;
    return notification;
}

TEST_F(NotificationFolder, TheScheduledSetOutlivesTheRunAndCancelsAsAsked) {
    // An hour ahead, so the reminder cannot come due while the test runs.
    const std::int64_t later = NowSeconds() + 3600;
    {
        FileLocalNotifications device(File());
        device.RegisterChannel({"channel_id", "Default Channel", "Generic notifications", 3});
        const int first = device.Send(Reminder("first", later), "channel_id");
        const int past = device.Send(Reminder("past", NowSeconds() - 10), "channel_id");
        EXPECT_EQ(device.Status(first), NotificationStatus::Scheduled);
        EXPECT_EQ(device.Status(past), NotificationStatus::Delivered);
        EXPECT_EQ(device.Status(99), NotificationStatus::Unknown);
        device.Cancel(past);
    }
    FileLocalNotifications reopened(File());
    ASSERT_EQ(reopened.Entries().size(), 1U);
    const auto kept = reopened.Entries()[0];
    EXPECT_EQ(kept.notification.title, "first");
    EXPECT_EQ(kept.notification.text, "line one\nline\ttwo \\ end");
    EXPECT_EQ(kept.notification.fireTimeUnix, later);
    EXPECT_EQ(kept.channelId, "channel_id");
    // Ids must go on from those in the file; starting afresh could give a new notification the id
    // of one that is still scheduled.
    EXPECT_GT(reopened.Send(Reminder("next", later), "channel_id"), kept.id) << "ids go on";
    reopened.CancelAll();
    EXPECT_TRUE(FileLocalNotifications::ReadFile(File()).empty());
}

TEST_F(NotificationFolder, ABrokenFileIsSkippedLineByLineAndAnUnwritableOneLogged) {
    // The first line has no fields, the second a time that is not a number, and the third is well
    // formed: two complaints and one entry.
    std::ofstream(File()) << "garbage\n7\tnot-a-time\tc\tt\tx\ts\tl\n8\t100\tc\tkept\tx\ts\tl\n";
    LogCapture log;
    FileLocalNotifications device(File());
    ASSERT_EQ(device.Entries().size(), 1U);
    EXPECT_EQ(device.Entries()[0].notification.title, "kept");
    EXPECT_EQ(log.Count("a malformed line"), 2);

    // The parent folder does not exist, so the file cannot be created.
    FileLocalNotifications nowhere(folder_ / "missing-folder" / "notifications.tsv");
    nowhere.Send(Reminder("lost", NowSeconds() + 60), "channel_id");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Local notifications: cannot write"));
    EXPECT_EQ(nowhere.Entries().size(), 1U) << "the set stays in memory";
}

constexpr std::size_t kRemindersPerSet = 3;

// Replaces the scheduled set for ever, each set's reminders titled with its number, and tells
// the parent each number once its set is handed over.
[[noreturn]] void ReplaceSetsForever(const std::filesystem::path& file, int firstSet, int report) {
    FileLocalNotifications device(file);
    for (int n = firstSet;; ++n) {
        {
            // Spans the cancel and the sends so that they count as one change. Its block closes
            // before the number is written below; a report sent from inside could name a set that
            // is not yet handed over.
            const NotificationChanges changes(device);
            device.CancelAll();
            for (std::size_t r = 0; r < kRemindersPerSet; ++r) {
                device.Send(Reminder(std::to_string(n), NowSeconds() + 60), "channel_id");
            }
        }
        if (::write(report, &n, sizeof n) != sizeof n) {
            ::_exit(4);
        }
    }
}

// The number of the set the file holds, or -1 when it holds part of one.
int SetHeldWhole(const std::filesystem::path& file) {
    // A wrong count shows a set caught half cancelled or half scheduled; differing titles show two
    // sets mixed.
    const auto entries = FileLocalNotifications::ReadFile(file);
    if (entries.size() != kRemindersPerSet) {
        return -1;
    }
    for (const auto& entry : entries) {
        if (entry.notification.title != entries.front().notification.title) {
            return -1;
        }
    }
    return std::stoi(entries.front().notification.title);
}

// A process killed while it replaces the set leaves the last set it handed over, or the next,
// never a cancelled or half-scheduled one.
TEST_F(NotificationFolder, AKilledProcessLeavesAWholeSet) {
    struct Kill {
        int afterSets;
        unsigned delayMicros;  // lands the kill at different steps of the next set
    };
    const Kill kills[] = {{1, 0}, {4, 150}, {2, 400}, {9, 800}, {3, 1500}, {6, 2500}, {2, 4000}};
    // Goes on from round to round, since the file keeps the set that the previous child left.
    int nextSet = 0;
    for (const Kill& kill : kills) {
        const std::optional<int> lastHandedOver = test_support::KillChildAfterReports(
            [&](int report) { ReplaceSetsForever(File(), nextSet, report); }, kill.afterSets,
            kill.delayMicros, nextSet - 1);
        ASSERT_TRUE(lastHandedOver);
        const int held = SetHeldWhole(File());
        ASSERT_NE(held, -1) << "the file holds part of a set";
        EXPECT_GE(held, *lastHandedOver) << "a set handed over was lost";
        // The child may finish a set and be killed before it reports it: after a last report of 5
        // the file may hold 5 or 6, but not 4 or 7.
        EXPECT_LE(held, *lastHandedOver + 1) << "a set that was never made";
        // The next child starts above the set now in the file, so a leftover set cannot pass for a
        // new one.
        nextSet = held + 1;
    }
}

}  // namespace
}  // namespace engine
