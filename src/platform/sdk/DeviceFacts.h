#pragma once

#include <string>

#include "foundation/contracts/platform/VantrelLanguages.h"

namespace game {

// What the platform reports about the device and the installed application.
struct DeviceFacts {
    std::string model;
    std::string operatingSystem;
    std::string uniqueIdentifier;
    std::string appVersion;
    std::string bundleId;
    VantrelLanguages systemLanguage = VantrelLanguages::English;
    // The default locale's two-letter language code ("hi"); empty when it cannot be read.
    std::string nativeLanguageCode;
};

}  // namespace game
