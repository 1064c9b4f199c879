#pragma once

#include <string>

#include "engine/schema/Schema.h"

namespace engine {
class IStoredSettings;
}

namespace game {

// The SDK's deployment settings. The app token and the game id are never built in: without
// them every authorized request fails and the SDK runs on its saved or shipped document.
struct VantrelConfig {
    static constexpr const char* kSettingKey = "vantrel.config";

    std::string gameId;    // 32 lower-case hexadecimal digits
    std::string appToken;  // a GUID text; never logged
    // The ad mediation's key; never logged.
    std::string maxSdkKey;
    // The maker's configuration and time endpoint, "http(s)://host[:port]".
    std::string endpoint = "http://127.0.0.1:7350";
    // The maker's consent pages the consent popup links to; empty ones are not opened.
    std::string gdprTermOfUseLink;
    std::string gdprPrivacyPolicyLink;
    // Bounds on the start-up waits, in real seconds; past them start-up goes on as when the
    // wait fails.
    double consentTimeoutSeconds = 5.0;
    double advertisingIdTimeoutSeconds = 5.0;
    double configStageTimeoutSeconds = 5.0;

    static void Describe(engine::Schema<VantrelConfig>& schema);

    // The settings kept as JSON in the stored setting "vantrel.config"; the defaults when there
    // is none, and with a logged error when it does not read.
    static VantrelConfig Load(const engine::IStoredSettings& settings);
};

}  // namespace game
