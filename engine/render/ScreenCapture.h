#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Captures the screen into an image file.
class IScreenCapture {
public:
    virtual ~IScreenCapture() = default;
    // Writes a PNG of width x height pixels; false (logged) for a size outside 1..16384 or a
    // file that cannot be written.
    virtual bool CaptureScreenshot(const std::filesystem::path& file, int width, int height) = 0;
    // Captures asked for so far, written or not.
    virtual int CaptureCount() const = 0;
};

// Nothing is drawn headless: every capture is a blank (transparent black) image of the asked
// size.
class HeadlessScreenCapture final : public IScreenCapture {
public:
    bool CaptureScreenshot(const std::filesystem::path& file, int width, int height) override;
    int CaptureCount() const override { return captures_; }

private:
    int captures_ = 0;
};

inline constexpr int kMaxCaptureSide = 16384;

// The bytes of a PNG file of width x height transparent black RGBA pixels; empty for a size
// outside 1..kMaxCaptureSide.
std::string EncodeBlankPng(int width, int height);

}  // namespace engine
