#include "platform/sdk/VantrelOfflineManager.h"

#include <cmath>

#include "engine/storage/StoredSettings.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "platform/sdk/StoredWrites.h"
#include "platform/sdk/VantrelStoredKeys.h"

namespace game {

VantrelOfflineManager::~VantrelOfflineManager() {
    offlineTokenSource_.Cancel();
}

void VantrelOfflineManager::StartTracking(float waitForSeconds) {
    waitForSeconds_ = waitForSeconds;
    offlineTokenSource_.Recreate();
    TrackingLoop(offlineTokenSource_.Token()).Forget();
}

void VantrelOfflineManager::CancelOfflineTask() {
    if (internals_.offline_time_enabled) {
        offlineTokenSource_.Cancel();
    }
}

engine::Task<void> VantrelOfflineManager::TrackingLoop(engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        co_await OfflineTimeTracker();
        co_await engine::DelayRealtime(1.0, token);
    }
}

std::string VantrelOfflineManager::AdjustTimeForAnalytics(float seconds) {
    return std::to_string(static_cast<long long>(std::nearbyint(static_cast<double>(seconds))));
}

void VantrelOfflineManager::SendEvent(const std::string& context) {
    VantrelEventArgs event;
    event.eventName = "offline_time";
    event.level = 0;
    event.stage = 0;
    event.context = context;
    platform_.SendEvent(event);
}

void VantrelOfflineManager::Store(float offlineSeconds) {
    StoreAndFlush(settings_,
                  engine::WriteBatch().SetFloat(vantrel_keys::kOfflineTime, offlineSeconds),
                  "offline time");
}

engine::Task<void> VantrelOfflineManager::OfflineTimeTracker() {
    const engine::Task<int> asked = server_.RequestServerTime(offlineTokenSource_.Token());
    const int serverTime = co_await asked;
    const double now = engine::Time::RealtimeSinceStartup();
    isServerOffline_ = IsServerOffline(serverTime);
    if (isServerOffline_) {
        if (startTime_ == 0.0) {
            startTime_ = now;
        } else if (now - startTime_ >= waitForSeconds_) {
            const float stored = settings_.GetFloat(vantrel_keys::kOfflineTime);
            Store(stored + static_cast<float>(now - startTime_));
            startTime_ = now;
        }
        co_return;
    }
    const float stored = settings_.GetFloat(vantrel_keys::kOfflineTime);
    if (stored == 0.0f) {
        co_return;
    }
    SendEvent(AdjustTimeForAnalytics(stored));
    Store(0.0f);
    startTime_ = 0.0;
}

}  // namespace game
