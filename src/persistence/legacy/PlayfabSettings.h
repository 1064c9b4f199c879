#pragma once

#include <string>

#include "engine/schema/Schema.h"

namespace engine {
class IStoredSettings;
}

namespace game {

// Where the legacy cloud is and which title the game signs in to.
struct PlayfabSettings {
    static constexpr const char* kSettingKey = "playfab.config";

    std::string titleId = "A5C4MP";
    // "http(s)://host[:port]"; the calls' paths follow it.
    std::string endpoint = "http://127.0.0.1:7350";
    // Bounds every call, in real seconds.
    double requestTimeoutSeconds = 10.0;

    static void Describe(engine::Schema<PlayfabSettings>& schema);

    // The settings kept as JSON in the stored setting "playfab.config"; the defaults when there
    // is none, and with a logged error when it does not read.
    static PlayfabSettings Load(const engine::IStoredSettings& settings);
};

}  // namespace game
