/*
 * Checks that the static Application state raises events on changes and keeps its settings, and
 * that the wall clock can be swapped for a fake one within a scope. Application state outlives a
 * test, so the fixture resets it before and after, while the clock is given back when the scope
 * object is destroyed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/time/Application.h"
#include "engine/time/WallClock.h"

namespace engine {
namespace {

// Resetting afterwards also drops the handlers, which hold references to a test's local variables
// and must not be called once it has returned.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Application::ResetForTests(); }
    void TearDown() override { Application::ResetForTests(); }
};

TEST_F(ApplicationTest, RaisesOnlyRealChangesAndQuitsOnce) {
    std::vector<std::string> seen;
    Application::OnFocusChanged().Subscribe(
        [&](bool focused) { seen.push_back(focused ? "focus" : "blur"); });
    Application::OnPauseChanged().Subscribe(
        [&](bool paused) { seen.push_back(paused ? "pause" : "resume"); });
    Application::OnQuit().Subscribe([&] { seen.push_back("quit"); });

    Application::SetFocused(true);  // already focused
    Application::SetFocused(false);
    Application::SetFocused(false);
    Application::SetPaused(true);
    Application::SetPaused(false);
    Application::SetFocused(true);
    Application::Quit();
    Application::Quit();

    // Eight calls give five entries: the first focus, the repeated blur and the second quit change
    // nothing.
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus", "quit"}));
    EXPECT_TRUE(Application::IsQuitting());

    Application::ResetForTests();
    Application::Quit();
    EXPECT_EQ(seen.size(), 5u);  // subscribers went with the reset
}

TEST_F(ApplicationTest, StoresFrameSettingsAndDataPath) {
    EXPECT_EQ(Application::TargetFrameRate(), -1);
    Application::SetTargetFrameRate(60);
    Application::SetVSyncCount(0);
    Application::SetPersistentDataPath("/tmp/ashcamp");
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(Application::VSyncCount(), 0);
    EXPECT_EQ(Application::PersistentDataPath(), "/tmp/ashcamp");
}

TEST(WallClockTest, FakeClockReplacesTheSystemClockForAScope) {
    const double before = WallClock::Current().UtcNow();
    const double system =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(before, system, 5.0);
    {
        // fake is declared before scope, so it is destroyed later and outlives its use as the
        // current clock. UTC becomes 1,700,000,000 + 30 s, and local time adds the 3600 s offset.
        FakeWallClock fake(1'700'000'000.0, 3600.0);
        ScopedWallClock scope(fake);
        fake.Advance(30.0);
        EXPECT_EQ(WallClock::Current().UtcNow(), 1'700'000'030.0);
        EXPECT_EQ(WallClock::Current().LocalNow(), 1'700'003'630.0);
    }
    EXPECT_NEAR(WallClock::Current().UtcNow(), system, 5.0);
}

}  // namespace
}  // namespace engine
