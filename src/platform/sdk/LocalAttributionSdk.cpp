/*
 * Answers attribution queries from values set on the object and records what it is told to track.
 * Answers come through After, at the earliest in the next frame, and the destructor cancels those
 * still waiting.
 */
#include "platform/sdk/LocalAttributionSdk.h"

#include "engine/tasks/Waits.h"

namespace game {

LocalAttributionSdk::~LocalAttributionSdk() {
    lifetime_.Cancel();
}

engine::Task<void> LocalAttributionSdk::After(double seconds, std::function<void()> action) {
    const engine::Task<void> wait = seconds > 0.0
                                        ? engine::DelayRealtime(seconds, lifetime_.Token())
                                        : engine::NextFrame(lifetime_.Token());
    co_await wait;
    action();
}

void LocalAttributionSdk::AddGlobalCallbackParameter(const std::string& key,
                                                     const std::string& value) {
    globalParameters_.emplace_back(key, value);
}

void LocalAttributionSdk::Initialize(const AttributionSdkConfig& config) {
    config_ = config;
}

void LocalAttributionSdk::GetAdid(std::function<void(const std::string&)> onAdid) {
    After(0.0, [this, onAdid = std::move(onAdid)] {
        // config_ is read when the answer is due, not when it is asked for, so an Initialize in
        // between still counts. Without one the id is an empty string.
        onAdid(config_ ? adid : std::string());
    }).Forget();
}

void LocalAttributionSdk::GetAttribution(
    std::function<void(const std::optional<AttributionRecord>&)> onAttribution) {
    After(attributionDelaySeconds, [this, onAttribution = std::move(onAttribution)] {
        // With the default delay, an Initialize 0.2 s after this call is in time for the answer at
        // 0.5 s.
        onAttribution(config_ ? attribution : std::nullopt);
    }).Forget();
}

void LocalAttributionSdk::TrackEvent(const std::string& token,
                                     const AttributionPartnerParameters& partnerParameters) {
    trackedEvents_.push_back({token, partnerParameters});
}

}  // namespace game
