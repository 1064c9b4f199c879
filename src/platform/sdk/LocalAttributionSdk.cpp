#include "platform/sdk/LocalAttributionSdk.h"

#include "engine/tasks/Waits.h"

namespace game {

LocalAttributionSdk::~LocalAttributionSdk() {
    lifetime_.Cancel();
}

void LocalAttributionSdk::Start(const std::string& appToken,
                                std::function<void(const AttributionRecord&)> onAttribution) {
    if (started_) {
        return;
    }
    started_ = true;
    appToken_ = appToken;
    Report(std::move(onAttribution)).Forget();
}

engine::Task<void> LocalAttributionSdk::Report(
    std::function<void(const AttributionRecord&)> onAttribution) {
    const engine::Task<void> wait =
        engine::DelayRealtime(attributionDelaySeconds, lifetime_.Token());
    co_await wait;
    if (onAttribution) {
        onAttribution(attribution);
    }
}

}  // namespace game
