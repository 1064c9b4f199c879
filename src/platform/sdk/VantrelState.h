#pragma once

#include <cstdint>
#include <string>

namespace game {

// The SDK's identity and switches, one copy per SDK, read by everything that sends.
struct VantrelState {
    static constexpr const char* kVersion = "30042025";

    bool initialized = false;
    bool noAds = false;
    // The install is flagged by the remote fraud rules.
    bool blockFraudEvents = false;

    std::string appVersion;
    std::string bundleId;
    std::string sessionId;
    std::string device;
    std::string deviceId;
    std::string deviceIDFA;
    std::string deviceOS;
    std::string country;
    std::string countryCode;
    std::string liveVersion;
    std::string source;
    std::string campaign;
    std::string creative;
    std::string tracker;
    std::string externalDeviceId;
    std::string sourceAppId;
    std::string installStore;
    std::string cirrandelSchema;
    std::string cirrandelHost;
    std::string cirrandelPort;
    std::string cirrandelKey;
    std::int32_t firstGameInstallTime = 0;
    std::string firstGameInstallAppVersion;
    int gameStartCount = 0;
};

}  // namespace game
