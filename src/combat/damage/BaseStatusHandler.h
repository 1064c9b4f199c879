#pragma once

#include "config/records/StatusConfig.h"

namespace game {

// One held status: it changes the player's stats from its gain to its loss. The owner calls
// OnLose before letting it go; a handler destroyed without it takes its changes back itself.
class BaseStatusHandler {
public:
    explicit BaseStatusHandler(StatusSetup setup) : setup_(setup) {}
    virtual ~BaseStatusHandler() = default;
    BaseStatusHandler(const BaseStatusHandler&) = delete;
    BaseStatusHandler& operator=(const BaseStatusHandler&) = delete;

    StatusTypeId TypeId() const { return setup_.TypeId; }
    const StatusSetup& Setup() const { return setup_; }

    virtual void OnGain() {}
    virtual void OnLose() {}
    // Every frame while held.
    virtual void OnUpdate() {}

private:
    StatusSetup setup_;
};

}  // namespace game
