#pragma once

#include <optional>
#include <string>

#include "platform/sdk/IVantrelNativePlugin.h"
#include "platform/sdk/VantrelGameSettings.h"
#include "platform/sdk/VantrelState.h"

namespace engine {
class IStoredSettings;
}

namespace game {

// One event as the SDK's send operations hand it on.
struct VantrelEventArgs {
    std::string eventName;
    std::optional<int> level;  // unset: the stored level
    std::optional<int> stage;  // unset: the stored stage
    std::string context;
    std::string fps;
    std::string placement;
    std::string adNetwork;
    std::string networkPlacementId;
    double revenue = 0.0;  // taken only when greater than -1
    bool batchMode = true;
};

// The bridge to the native plugin: applies the event switches, the fraud filter and the
// context limit, builds the envelope and hands it over.
class VantrelPlatformManager {
public:
    static constexpr int kMaxContextLength = 10000;

    VantrelPlatformManager(IVantrelNativePlugin& plugin, engine::IStoredSettings& settings,
                           const VantrelState& state, const VantrelGameInternals& internals)
        : plugin_(plugin), settings_(settings), state_(state), internals_(internals) {}

    void SendEvent(const VantrelEventArgs& event);

    // The context cut to the limit, with the marker when it was longer; lengths count
    // UTF-16 units and a cut never splits a character.
    static std::string CutContext(std::string context);

private:
    bool HeldBackAsFraud(const std::string& eventName);

    IVantrelNativePlugin& plugin_;
    engine::IStoredSettings& settings_;
    const VantrelState& state_;
    const VantrelGameInternals& internals_;
};

}  // namespace game
