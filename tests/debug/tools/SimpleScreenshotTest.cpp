#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "debug/tools/SimpleScreenshot.h"
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenCapture.h"
#include "engine/time/Application.h"
#include "engine/ui/UiTestScene.h"
#include "tests/engine/storage/TempFolder.h"

#if ASHCAMP_DEBUG_TOOLS

namespace game {
namespace {

// 31 December 2026, 15:04:05 local time.
std::chrono::system_clock::time_point At() {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 31;
    local.tm_hour = 15;
    local.tm_min = 4;
    local.tm_sec = 5;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

class Screenshots : public ::testing::Test {
protected:
    Screenshots() {
        std::filesystem::create_directories(saveFolder);
        engine::Application::SetPersistentDataPath(saveFolder.string());
        engine::Input::ResetForTests();
        engine::Screen::ResetForTests();
        shooter = scene.AddRect("Shooter").gameObject()->AddComponent<SimpleScreenshot>();
        shooter->Construct(capture);
        shooter->SetClock(At);
    }
    ~Screenshots() override {
        engine::Input::ResetForTests();
        std::filesystem::remove_all(saveFolder);
    }

    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        if (std::filesystem::exists(saveFolder / "screenshots")) {
            for (const auto& entry :
                 std::filesystem::directory_iterator(saveFolder / "screenshots")) {
                names.push_back(entry.path().filename().string());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    void Keys(bool z, bool shift) {
        engine::Input::SetKey(engine::KeyCode::Z, z);
        engine::Input::SetKey(engine::KeyCode::LeftShift, shift);
        scene.Step();
    }

    const std::filesystem::path saveFolder = MakeFreshFolder("ashcamp-shots-");
    engine::LogCapture log;
    engine::UiTestScene scene;
    engine::HeadlessScreenCapture capture;
    SimpleScreenshot* shooter = nullptr;
};

TEST_F(Screenshots, TheKeyGoingDownWithoutShiftWritesOneFileInTheSaveFolder) {
    Keys(true, false);
    ASSERT_EQ(Files(), std::vector<std::string>{"Screenshot_31-12-2026-15-04-05.png"});
    const auto path = saveFolder / "screenshots" / "Screenshot_31-12-2026-15-04-05.png";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Took screenshot: " + path.string()));
    EXPECT_EQ(std::filesystem::file_size(path), engine::EncodeBlankPng(1920, 1080).size());
    // Held down: no second file.
    Keys(true, false);
    Keys(true, false);
    EXPECT_EQ(capture.CaptureCount(), 1);
    // Pressed again within the same second: the name takes a number.
    Keys(false, false);
    Keys(true, false);
    Keys(false, false);
    Keys(true, false);
    EXPECT_EQ(Files(), (std::vector<std::string>{"Screenshot_31-12-2026-15-04-05.png",
                                                 "Screenshot_31-12-2026-15-04-05_2.png",
                                                 "Screenshot_31-12-2026-15-04-05_3.png"}));
}

TEST_F(Screenshots, WithLeftShiftHeldNoneIsTaken) {
    Keys(false, true);
    Keys(true, true);
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(capture.CaptureCount(), 0);
    // Shift pressed in the same frame as the key counts too.
    Keys(false, false);
    Keys(true, true);
    EXPECT_EQ(capture.CaptureCount(), 0);
}

TEST_F(Screenshots, TheSizeMultiplierScalesTheScreen) {
    shooter->superSize = 2;
    engine::Screen::SetSize(40, 30);
    const auto path = shooter->MakeScreenshot();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(std::filesystem::file_size(path), engine::EncodeBlankPng(80, 60).size());
    // The rendered form uses its own size unless told to follow the camera.
    EXPECT_EQ(shooter->Screenshot(), (engine::Vector2Int{2560, 2560}));
    EXPECT_TRUE(shooter->SaveScreenshotToFile(saveFolder / "rendered.png"));
    EXPECT_EQ(std::filesystem::file_size(saveFolder / "rendered.png"),
              engine::EncodeBlankPng(2560, 2560).size());
}

}  // namespace
}  // namespace game

#endif
