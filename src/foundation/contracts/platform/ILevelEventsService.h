#pragma once

namespace game {

// The analytics level events of the opening sequence and the hub.
class ILevelEventsService {
public:
    virtual ~ILevelEventsService();
    virtual void SendCurrentLevelEventStart() = 0;
    virtual int GetCurrentEventLevelIndex() = 0;
};

}  // namespace game
