#pragma once

#include <string>
#include <utility>

namespace engine {

// The device's text clipboard.
class IClipboard {
public:
    virtual ~IClipboard() = default;
    virtual void SetText(std::string text) = 0;
    virtual std::string GetText() const = 0;
};

// A headless device has no shared clipboard: the text is kept for the process.
class SystemClipboard final : public IClipboard {
public:
    void SetText(std::string text) override { text_ = std::move(text); }
    std::string GetText() const override { return text_; }

private:
    std::string text_;
};

}  // namespace engine
