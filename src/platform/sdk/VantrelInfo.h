#pragma once

#include <string>

#include "platform/sdk/IVantrelNativePlugin.h"
#include "platform/sdk/VantrelConfig.h"
#include "platform/sdk/VantrelState.h"

namespace game {

// A read-only view of the SDK's identity; every read gives the value at that moment.
class VantrelInfo {
public:
    VantrelInfo(const VantrelConfig& config, const VantrelState& state,
                IVantrelNativePlugin& plugin)
        : config_(config), state_(state), plugin_(plugin) {}

    const std::string& gameId() const { return config_.gameId; }
    const std::string& deviceId() const { return state_.deviceId; }
    const std::string& deviceIDFA() const { return state_.deviceIDFA; }
    const std::string& sessionId() const { return state_.sessionId; }
    const std::string& deviceOS() const { return state_.deviceOS; }
    const std::string& deviceModel() const { return state_.device; }
    const std::string& gameVersion() const { return state_.appVersion; }
    const std::string& country() const { return state_.country; }
    const std::string& countryCode() const { return state_.countryCode; }
    const std::string& liveVersion() const { return state_.liveVersion; }
    int eventSeq() const { return plugin_.GetEventSeq(); }

private:
    const VantrelConfig& config_;
    const VantrelState& state_;
    IVantrelNativePlugin& plugin_;
};

}  // namespace game
