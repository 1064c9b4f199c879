#pragma once

#include <string>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "world/waypoints/IWaypointManager.h"

namespace game {

// A compass waypoint for its object while it is enabled, under a tag of its own that stays the
// same for its whole life; nothing happens in scenes without a waypoint manager.
class EnableWaypoint final : public engine::Component, public engine::IInjectable {
public:
    WaypointType waypointType = WaypointType::Enemy;
    // Replaces the type's secondary icon where the type shows one; none keeps the type's own.
    engine::AssetRef<engine::Sprite> icon;

    static void Describe(engine::Schema<EnableWaypoint>& s);
    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IWaypointManagerProvider& waypointManagerProvider);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    IWaypointManager* Manager() const;

    std::string guid_;
    IWaypointManagerProvider* waypointManagerProvider_ = nullptr;
};

}  // namespace game
