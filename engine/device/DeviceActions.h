#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What the game asks the device to do beyond drawing and sound.
class IDeviceActions {
public:
    virtual ~IDeviceActions() = default;
    // Hands the address to the browser or mail program. Only http, https and mailto addresses
    // are opened; anything else is refused with a logged error. True when opened.
    virtual bool OpenUrl(std::string_view url) = 0;
    // A full garbage collection where the platform has one.
    virtual void CollectMemory() = 0;
};

// Headless there is no browser and no collector: opened addresses and collections are
// recorded.
class RecordingDeviceActions final : public IDeviceActions {
public:
    bool OpenUrl(std::string_view url) override;
    void CollectMemory() override { ++collections_; }

    const std::vector<std::string>& OpenedUrls() const { return opened_; }
    int Collections() const { return collections_; }

    // http, https or mailto, followed by something, with no whitespace or control characters.
    static bool IsOpenable(std::string_view url);

private:
    std::vector<std::string> opened_;
    int collections_ = 0;
};

}  // namespace engine
