#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>

#include "engine/time/CrashReportHandler.h"

namespace engine {
namespace {

// What an exception escaping a noexcept function comes to.
[[noreturn]] void TerminateOnAnError() {
    try {
        throw std::runtime_error("the save folder vanished");
    } catch (...) {
        std::terminate();
    }
}

TEST(CrashReportHandlerDeathTest, AnUncaughtErrorIsReportedBeforeTheProcessEnds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            CrashReportHandler::SetCaptureExceptions(true);
            TerminateOnAnError();
        },
        "\\[CrashReport\\] The process ends on an uncaught error: the save folder vanished");
}

// Switched off, std::terminate is the handler that was there before, so quitting reports nothing.
TEST(CrashReportHandler, OffGivesBackTheEarlierTerminateHandler) {
    const std::terminate_handler before = std::get_terminate();
    CrashReportHandler::SetCaptureExceptions(true);
    EXPECT_TRUE(CrashReportHandler::CaptureExceptions());
    EXPECT_NE(std::get_terminate(), before);
    CrashReportHandler::SetCaptureExceptions(true);  // again: still one report handler
    CrashReportHandler::SetCaptureExceptions(false);
    EXPECT_FALSE(CrashReportHandler::CaptureExceptions());
    EXPECT_EQ(std::get_terminate(), before);
}

}  // namespace
}  // namespace engine
