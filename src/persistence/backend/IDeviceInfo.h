#pragma once

#include <string>

namespace game::gamekit {

// The platform's identity of this device.
class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;
    // Stable for the device; 10 to 128 plain characters.
    virtual std::string UniqueIdentifier() const = 0;
};

// On this platform: a hash of the machine id, so the raw id never leaves the device. Without
// a readable machine id, a random id for this run (with a logged warning).
class SystemDeviceInfo final : public IDeviceInfo {
public:
    SystemDeviceInfo();
    std::string UniqueIdentifier() const override { return identifier_; }

private:
    std::string identifier_;
};

}  // namespace game::gamekit
