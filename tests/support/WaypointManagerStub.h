#pragma once

#include <vector>

#include "world/waypoints/IWaypointManager.h"

namespace test_support {

// The parts of a waypoint manager that tests of its callers do not watch: no layer, nothing
// tracked, removal by type ignored. Derived doubles record adds and removals.
class WaypointManagerStub : public game::IWaypointManager, public game::IWaypointManagerProvider {
public:
    const std::vector<game::TrackedWaypoint>& TrackedWaypoints() const override { return none_; }
    void Show() override {}
    void Hide() override {}
    void RemoveWaypoints(game::WaypointType, bool) override {}

private:
    std::vector<game::TrackedWaypoint> none_;
};

}  // namespace test_support
