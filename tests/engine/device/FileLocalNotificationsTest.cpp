#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/FileLocalNotifications.h"

namespace engine {
namespace {

std::int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class NotificationFolder : public ::testing::Test {
protected:
    NotificationFolder()
        : folder_(std::filesystem::temp_directory_path() /
                  ("ashcamp-notifications-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::create_directories(folder_);
    }
    ~NotificationFolder() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path File() const { return folder_ / "notifications.tsv"; }

    std::filesystem::path folder_;
};

LocalNotification Reminder(std::string title, std::int64_t at) {
    LocalNotification notification;
    notification.title = std::move(title);
    notification.text = "line one\nline\ttwo \\ end";
    notification.fireTimeUnix = at;
    return notification;
}

TEST_F(NotificationFolder, TheScheduledSetOutlivesTheRunAndCancelsAsAsked) {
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
    EXPECT_GT(reopened.Send(Reminder("next", later), "channel_id"), kept.id) << "ids go on";
    reopened.CancelAll();
    EXPECT_TRUE(FileLocalNotifications::ReadFile(File()).empty());
}

TEST_F(NotificationFolder, ABrokenFileIsSkippedLineByLineAndAnUnwritableOneLogged) {
    std::ofstream(File()) << "garbage\n7\tnot-a-time\tc\tt\tx\ts\tl\n8\t100\tc\tkept\tx\ts\tl\n";
    LogCapture log;
    FileLocalNotifications device(File());
    ASSERT_EQ(device.Entries().size(), 1U);
    EXPECT_EQ(device.Entries()[0].notification.title, "kept");
    EXPECT_EQ(log.Count("a malformed line"), 2);

    FileLocalNotifications nowhere(folder_ / "missing-folder" / "notifications.tsv");
    nowhere.Send(Reminder("lost", NowSeconds() + 60), "channel_id");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Local notifications: cannot write"));
    EXPECT_EQ(nowhere.Entries().size(), 1U) << "the set stays in memory";
}

}  // namespace
}  // namespace engine
