#pragma once

#include <vector>

#include "world/waypoints/IWaypointManager.h"

namespace game::test_support {

// The parts of a waypoint manager that tests of its callers do not watch: no layer, nothing
// tracked, removal by type ignored. Derived doubles record adds and removals.
class WaypointManagerStub : public IWaypointManager, public IWaypointManagerProvider {
public:
    const std::vector<TrackedWaypoint>& TrackedWaypoints() const override { return none_; }
    void Show() override {}
    void Hide() override {}
    void RemoveWaypoints(WaypointType, bool) override {}

private:
    std::vector<TrackedWaypoint> none_;
};

}  // namespace game::test_support
