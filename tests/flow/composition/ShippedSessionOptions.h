#pragma once

#include <filesystem>

#include "flow/composition/PlatformHost.h"

namespace game {

// A session over the shipped data and a save folder of its own; the SDK's endpoint is closed,
// so it starts on its defaults.
inline PlatformOptions ShippedSessionOptions(const std::filesystem::path& saveFolder) {
    PlatformOptions options;
    options.dataFolder = ASHCAMP_SOURCE_DIR "/data";
    options.saveFolder = saveFolder;
    options.vantrelEndpoint = "http://127.0.0.1:1";
    options.device.appVersion = "1.0.0";
    return options;
}

}  // namespace game
