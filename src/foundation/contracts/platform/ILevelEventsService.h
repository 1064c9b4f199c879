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
    // The first level event with this index is completed; false without one (and where no
    // level events are kept).
    virtual bool IsLevelEventCompleted(int eventIndex) {
        (void)eventIndex;
        return false;
    }
};

}  // namespace game
