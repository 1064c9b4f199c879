#pragma once

namespace game {

// The analytics level events of the opening sequence and the hub.
class ILevelEventsService {
public:
    virtual ~ILevelEventsService();
    virtual void SendCurrentLevelEventStart() = 0;
    // The first level event not completed yet; the last one when all are, 0 without any.
    virtual int GetCurrentEventLevelIndex() = 0;
    int GetCurrentEventLevel() { return GetCurrentEventLevelIndex() + 1; }
};

}  // namespace game
