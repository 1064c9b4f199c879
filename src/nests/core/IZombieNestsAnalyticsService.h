#pragma once

namespace game {

// The three moments of a nest run as analytics events; each is sent only while a nest is
// active.
class IZombieNestsAnalyticsService {
public:
    virtual ~IZombieNestsAnalyticsService() = default;
    virtual void SendNestStarted() = 0;
    virtual void SendNestFailed() = 0;
    virtual void SendNestCompleted() = 0;
};

}  // namespace game
