#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/logging/Log.h"
#include "persistence/starter/VantrelLogger.h"

namespace game {
namespace {

using ::testing::ElementsAre;

struct Report {
    std::string condition;
    LogType type;
    bool operator==(const Report&) const = default;
};

class VantrelLoggerTest : public ::testing::Test {
protected:
    VantrelLoggerTest() {
        Log::SetReporter([this](std::string_view condition, std::string_view, LogType type) {
            reports.push_back({std::string(condition), type});
        });
    }
    ~VantrelLoggerTest() override { Log::SetReporter({}); }

    std::vector<engine::LogLevel> Levels() const {
        std::vector<engine::LogLevel> levels;
        for (const engine::LogEntry& entry : log.Entries()) {
            levels.push_back(entry.level);
        }
        return levels;
    }

    engine::LogCapture log;
    std::vector<Report> reports;
    VantrelLogger logger;
};

TEST_F(VantrelLoggerTest, KitLinesKeepTheirLevelAndOnlyErrorsAreReportedAsExceptions) {
    logger.Info("[SessionHandler] restored");
    logger.Warning("[AuthHandler] retrying");
    logger.Error("[RpcHandler] failed");
    EXPECT_THAT(Levels(), ElementsAre(engine::LogLevel::Info, engine::LogLevel::Warning,
                                      engine::LogLevel::Error));
    EXPECT_EQ(log.Entries()[2].message, "[RpcHandler] failed");
    EXPECT_THAT(reports, ElementsAre(Report{"[RpcHandler] failed", LogType::Exception}));
}

TEST_F(VantrelLoggerTest, ClientLibraryFormatsFillTheirArgumentsAtTheirLevels) {
    logger.DebugFormat("debug {0}", {"a"});
    logger.InfoFormat("info {1} {0}", {"a", "b"});
    logger.WarnFormat("warn {{0}} {0}", {"a"});
    logger.ErrorFormat("error {0} of {2}", {"x"});
    EXPECT_THAT(Levels(), ElementsAre(engine::LogLevel::Info, engine::LogLevel::Info,
                                      engine::LogLevel::Warning, engine::LogLevel::Error));
    EXPECT_EQ(log.Entries()[0].message, "debug a");
    EXPECT_EQ(log.Entries()[1].message, "info b a");
    EXPECT_EQ(log.Entries()[2].message, "warn {0} a");
    // A placeholder without an argument is kept rather than dropped.
    EXPECT_EQ(log.Entries()[3].message, "error x of {2}");
    EXPECT_THAT(reports, ElementsAre(Report{"error x of {2}", LogType::Exception}));
}

TEST_F(VantrelLoggerTest, CredentialsNeverReachTheLogOrTheReport) {
    const std::string token =
        "eyJhbGciOiJIUzI1NiJ9.eyJ1aWQiOiIxMjMifQ.c2lnbmF0dXJlc2lnbmF0dXJlc2ln";
    logger.ErrorFormat("refresh failed for {0}", {token});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].condition.find(token), std::string::npos);
    EXPECT_FALSE(log.Contains(token));
}

}  // namespace
}  // namespace game
