#pragma once

namespace game {

// The analytics hub as the scenes reach it; the platform subsystem implements it.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void SendResourceStateChanged() = 0;
    virtual void SendGameLoadTime() = 0;
};

}  // namespace game
