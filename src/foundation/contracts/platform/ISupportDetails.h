#pragma once

#include <string>

namespace game {

// What a support request tells about the player and the device. These identify the player:
// they go into the request the player sends and are never logged.
class ISupportDetails {
public:
    virtual ~ISupportDetails() = default;
    // The backend account's user id, or "None" while no one is signed in.
    virtual std::string AccountId() const = 0;
    virtual std::string DeviceModel() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string DeviceUniqueIdentifier() const = 0;
    // "v<application version> (<build number>)".
    virtual std::string GameVersion() const = 0;
};

}  // namespace game
