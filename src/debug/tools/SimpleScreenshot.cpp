/*
 * Saves pictures of the game on a key press or on request, through a capture service received by
 * injection. Update leads to MakeScreenshot, which captures at a multiple of the screen size.
 * SaveScreenshotAlpha instead goes through SaveScreenshotToFile, which takes its size from
 * Screenshot. Both name the file with FreeScreenshotPath, and both return an empty path when no
 * picture was taken.
 */
#include "debug/tools/SimpleScreenshot.h"

#if ASHCAMP_DEBUG_TOOLS

#include <ctime>
#include <string>
#include <system_error>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenCapture.h"
#include "engine/schema/Schema.h"
#include "engine/time/Application.h"

namespace game {
namespace {

// Day first and with dashes only, so the text fits a file name, as in 05-03-2024-14-07-09. It is
// always local time and has a resolution of one second, so two pictures can share a stamp.
std::string LocalStamp(std::chrono::system_clock::time_point at) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%d-%m-%Y-%H-%M-%S", &local);
    return text;
}

}  // namespace

void SimpleScreenshot::Describe(engine::Schema<SimpleScreenshot>& s) {
    s.Field("superSize", &SimpleScreenshot::superSize);
    s.Field("key", &SimpleScreenshot::key);
    s.Field("useCameraSize", &SimpleScreenshot::useCameraSize);
    s.Field("size", &SimpleScreenshot::size);
}

void SimpleScreenshot::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &SimpleScreenshot::Construct);
}

void SimpleScreenshot::Construct(engine::IScreenCapture& screenCapture) {
    screenCapture_ = &screenCapture;
}

void SimpleScreenshot::Update() {
    // The key is stored as a number, and only the code for Z is handled. The flag limits the error
    // to one line, since this check runs on every update.
    if (key != kZKeyCode) {
        if (!unknownKeyLogged_) {
            unknownKeyLogged_ = true;
            engine::log::Error("[SimpleScreenshot] " + Name() + ": key code " +
                               std::to_string(key) + " is not one the input knows; use " +
                               std::to_string(kZKeyCode) + " (Z)");
        }
        return;
    }
    // Z pressed while left shift is held is ignored.
    if (engine::Input::GetKeyDown(engine::KeyCode::Z) &&
        !engine::Input::GetKey(engine::KeyCode::LeftShift)) {
        MakeScreenshot();
    }
}

std::filesystem::path SimpleScreenshot::Folder() const {
    return std::filesystem::path(engine::Application::PersistentDataPath()) / "screenshots";
}

std::filesystem::path SimpleScreenshot::FreeScreenshotPath(
    const std::filesystem::path& folder, std::chrono::system_clock::time_point at) {
    const std::string stem = "Screenshot_" + LocalStamp(at);
    std::filesystem::path path = folder / (stem + ".png");
    std::error_code error;
    // A second picture in the same second gets "_2" before the extension, a third "_3". With the
    // error_code form a failed check reads as not existing, which ends the loop instead of
    // throwing. The name is not reserved, so the capture should follow directly.
    for (int copy = 2; std::filesystem::exists(path, error); ++copy) {
        path = folder / (stem + "_" + std::to_string(copy) + ".png");
    }
    return path;
}

std::filesystem::path SimpleScreenshot::MakeScreenshot() {
    if (screenCapture_ == nullptr) {
        return {};
    }
    const std::filesystem::path folder = Folder();
    std::error_code error;
    // A folder that already exists is not an error here, so this can run before every picture.
    std::filesystem::create_directories(folder, error);
    if (error) {
        engine::log::Error("[SimpleScreenshot] cannot make " + folder.string() + ": " +
                           error.message());
        return {};
    }
    const std::filesystem::path path = FreeScreenshotPath(folder, clock_());
    // Values below 1 count as 1, so the size never drops to zero. A 1920 by 1080 screen with
    // superSize 2 is captured at 3840 by 2160.
    const int scale = superSize < 1 ? 1 : superSize;
    if (!screenCapture_->CaptureScreenshot(path, engine::Screen::Width() * scale,
                                           engine::Screen::Height() * scale)) {
        return {};
    }
    engine::log::Info("Took screenshot: " + path.string());
    return path;
}

engine::Vector2Int SimpleScreenshot::Screenshot() const {
    if (!useCameraSize) {
        // A fixed size is used as it stands, without superSize.
        return size;
    }
    const engine::Camera* camera = engine::Camera::Main();
    // Without a main camera the screen's size stands in, so the method needs no camera to give a
    // result.
    const int width = camera != nullptr ? camera->PixelWidth() : engine::Screen::Width();
    const int height = camera != nullptr ? camera->PixelHeight() : engine::Screen::Height();
    return {width * superSize, height * superSize};
}

// Writes to the caller's path as given, with no check for an existing file; FreeScreenshotPath is
// what avoids a name already taken.
bool SimpleScreenshot::SaveScreenshotToFile(const std::filesystem::path& fileName) {
    if (screenCapture_ == nullptr) {
        return false;
    }
    const engine::Vector2Int rendered = Screenshot();
    return screenCapture_->CaptureScreenshot(fileName, rendered.x, rendered.y);
}

std::filesystem::path SimpleScreenshot::SaveScreenshotAlpha() {
    const std::filesystem::path path = FreeScreenshotPath(Folder(), clock_());
    if (!SaveScreenshotToFile(path)) {
        return {};
    }
    engine::log::Info("Took screenshot: " + path.string());
    return path;
}

}  // namespace game

#endif
