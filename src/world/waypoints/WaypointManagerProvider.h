#pragma once

#include "engine/di/Declarations.h"
#include "engine/scene/Ref.h"
#include "world/waypoints/IWaypointManager.h"

namespace game {

// The last scene's waypoint manager to register; empty once it is gone.
class WaypointManagerProvider final : public IWaypointManagerProvider {
public:
    using Contracts = engine::Contracts<IWaypointManagerProvider>;

    ~WaypointManagerProvider() override;
    IWaypointManager* WaypointManager() override { return manager_.Get(); }
    void SetWaypointManager(engine::Ref<IWaypointManager> manager) { manager_ = manager; }

private:
    engine::Ref<IWaypointManager> manager_;
};

}  // namespace game
