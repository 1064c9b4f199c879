#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

#include "engine/di/Injectable.h"
#include "engine/math/Vector2Int.h"
#include "engine/scene/Component.h"
#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

namespace engine {
class IScreenCapture;
template <typename T>
class Schema;
}  // namespace engine

namespace game {

// Saves a screenshot when its key goes down without the left Shift held. Files go to the
// save folder's "screenshots", named by the local time ("dd-MM-yyyy-HH-mm-ss", then "_2",
// "_3", ... when that name is taken).
class SimpleScreenshot final : public engine::Component, public engine::IInjectable {
public:
    static constexpr int kZKeyCode = 122;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    int superSize = 1;
    int key = kZKeyCode;
    bool useCameraSize = false;
    engine::Vector2Int size{2560, 2560};

    static void Describe(engine::Schema<SimpleScreenshot>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(engine::IScreenCapture& screenCapture);
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    // The screen at superSize times its resolution; the path written, empty when none was.
    std::filesystem::path MakeScreenshot();
    // The rendered screenshot's size: the main camera's times superSize, or `size`.
    engine::Vector2Int Screenshot() const;
    bool SaveScreenshotToFile(const std::filesystem::path& fileName);
    std::filesystem::path SaveScreenshotAlpha();

    // A free file name in the folder for that time.
    static std::filesystem::path FreeScreenshotPath(const std::filesystem::path& folder,
                                                    std::chrono::system_clock::time_point at);

protected:
    void Update() override;

private:
    std::filesystem::path Folder() const;

    engine::IScreenCapture* screenCapture_ = nullptr;
    Clock clock_ = [] { return std::chrono::system_clock::now(); };
    bool unknownKeyLogged_ = false;
};

}  // namespace game

#endif
