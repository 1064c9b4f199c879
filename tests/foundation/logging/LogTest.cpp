/*
 * Checks what each log category writes, what the reporter is handed, and how ErrorLogs gathers
 * errors into one text. Engine output is caught by a LogCapture and compared entry by entry;
 * ErrorLogs is fed directly in one test and through the engine's log in the other. The reporter is
 * static, so the test that sets it also clears it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/logging/ErrorLogs.h"
#include "foundation/logging/Log.h"

namespace game {
namespace {

using ::testing::ElementsAre;

TEST(Log, CategoriesWriteTheirTagOrNothing) {
    struct Case {
        void (*write)(std::string_view);
        const char* expected;  // nullptr: silenced
    };
    const std::vector<Case> cases = {
        {&Log::Message, "m"},
        {&Log::Info, "<b>[Info]</b> m"},
        {&Log::Shop, "<b>[Shop]</b> m"},
        {&Log::Cloud, "<b><color=yellow>[Cloud]</color></b> m"},
        {&Log::Migration, "<b><color=red>[Migrate]</color></b> m"},
        {&Log::State, "<b>[State]</b> m"},
        {&Log::Scene, "<b>[Scene]</b> m"},
        {&Log::Challenge, "<b>[Challenge]</b> m"},
        {&Log::Harvesting, nullptr},
        {&Log::Resource, nullptr},
        {&Log::Equipment, nullptr},
        {&Log::Inventory, nullptr},
        {&Log::Console, nullptr},
        {&Log::Analytics, nullptr},
        {&Log::Bonus, nullptr},
    };
    for (const auto& row : cases) {
        // A new capture for each row, so that its entries come from this row's call alone.
        engine::LogCapture capture;
        row.write("m");
        if (row.expected == nullptr) {
            EXPECT_TRUE(capture.Entries().empty());
        } else {
            // Ends the test on a wrong count, because the next lines read entry 0.
            ASSERT_EQ(capture.Entries().size(), 1u) << row.expected;
            EXPECT_EQ(capture.Entries()[0].level, engine::LogLevel::Info);
            EXPECT_EQ(capture.Entries()[0].message, row.expected);
        }
    }
}

TEST(Log, ExceptionIsReportedAndShopIsHandedOnAsAPlainEntry) {
    std::vector<std::string> reports;
    Log::SetReporter([&](std::string_view condition, std::string_view, LogType type) {
        // The added mark encodes the type: an exclamation mark for an exception, a full stop for
        // anything else. The condition comes without the category tag, so the shop line arrives as
        // plain bought.
        reports.push_back(std::string(condition) + (type == LogType::Exception ? "!" : "."));
    });
    engine::LogCapture capture;
    Log::Exception(std::runtime_error("boom"));
    Log::Shop("bought");
    // Cleared while the vector still exists, since the callback holds a reference to it.
    Log::SetReporter(nullptr);
    EXPECT_THAT(reports, ElementsAre("boom!", "bought."));
    EXPECT_TRUE(capture.Contains("<b>[Error]</b> std::runtime_error: boom"));
}

TEST(ErrorLogs, GathersErrorsBackToBackWithTraceCutAt150) {
    ErrorLogs logs;
    EXPECT_EQ(logs.GetErrors(), "No errors");
    // 400 characters are well over the limit, so 150 remain; the trace short is kept whole.
    // Nothing is put between two entries, so second follows directly on the last t.
    const std::string trace(400, 't');
    logs.OnLogEntry(engine::LogLevel::Error, "first", trace);
    logs.OnLogEntry(engine::LogLevel::Warning, "ignored", trace);
    logs.OnLogEntry(engine::LogLevel::Info, "ignored", trace);
    logs.OnLogEntry(engine::LogLevel::Error, "second", "short");
    EXPECT_EQ(logs.GetErrors(),
              "first\nStacktrace: " + std::string(150, 't') + "second\nStacktrace: short");
}

TEST(ErrorLogs, ListensToTheEngineLogUntilDisposed) {
    engine::LogCapture quiet;
    ErrorLogs logs;
    engine::log::Error("engine error");
    engine::log::Warning("engine warning");
    logs.Dispose();
    engine::log::Error("after dispose");
    // The entry has an empty trace and ends right after its label. The warning and the error
    // logged after Dispose leave nothing.
    EXPECT_EQ(logs.GetErrors(), "engine error\nStacktrace: ");
}

}  // namespace
}  // namespace game
