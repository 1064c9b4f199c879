#pragma once

#include <string>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "platform/sdk/VantrelGameSettings.h"
#include "platform/sdk/VantrelPlatformManager.h"
#include "platform/sdk/VantrelServerManager.h"

namespace engine {
class IStoredSettings;
}

namespace game {

// Notices once a second whether the server can be reached, adds up the offline seconds in
// stored settings and reports them as one "offline_time" event once it can again.
class VantrelOfflineManager {
public:
    VantrelOfflineManager(VantrelServerManager& server, engine::IStoredSettings& settings,
                          VantrelPlatformManager& platform, const VantrelGameInternals& internals)
        : server_(server), settings_(settings), platform_(platform), internals_(internals) {}
    ~VantrelOfflineManager();
    VantrelOfflineManager(const VantrelOfflineManager&) = delete;
    VantrelOfflineManager& operator=(const VantrelOfflineManager&) = delete;

    // Starts the tracking loop; `waitForSeconds` of offline time must pass before they count.
    void StartTracking(float waitForSeconds);
    // Ends the tracking loop when the remote configuration enables offline tracking.
    void CancelOfflineTask();

    // One check.
    engine::Task<void> OfflineTimeTracker();
    static bool IsServerOffline(int serverTime) { return serverTime == -1; }
    // Offline seconds rounded half to even, as decimal text.
    static std::string AdjustTimeForAnalytics(float seconds);
    void SendEvent(const std::string& context);

    bool ServerOffline() const { return isServerOffline_; }

private:
    engine::Task<void> TrackingLoop(engine::CancellationToken token);
    void Store(float offlineSeconds);

    VantrelServerManager& server_;
    engine::IStoredSettings& settings_;
    VantrelPlatformManager& platform_;
    const VantrelGameInternals& internals_;
    float waitForSeconds_ = 10.0f;
    engine::CancellationTokenSource offlineTokenSource_;
    double startTime_ = 0.0;
    bool isServerOffline_ = false;
};

}  // namespace game
