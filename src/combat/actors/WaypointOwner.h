#pragma once

#include <string>

#include "combat/actors/ActorComponent.h"
#include "config/records/SpriteAddress.h"
#include "engine/core/Event.h"
#include "engine/schema/Schema.h"
#include "world/waypoints/IWaypointManager.h"

namespace game {

class IActorHealth;

// The compass waypoint an enemy may show: its kind and icon, set up anew at each spawn with a
// fresh identifier; shown from Activate until Deactivate, death or the part switching off.
class WaypointOwner final : public ActorComponent {
public:
    static void Describe(engine::Schema<WaypointOwner>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IWaypointManagerProvider& waypointManagerProvider);

    void Setup(WaypointType waypointType, SpriteAddress icon);
    // Adds the waypoint once; a second call while shown changes nothing.
    void Activate();
    void Deactivate();

    WaypointType Type() const { return waypointType_; }
    const SpriteAddress& Icon() const { return icon_; }
    const std::string& WaypointIdentifier() const { return waypointIdentifier_; }
    bool IsActivated() const { return isActivated_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IWaypointManager* Manager() const;

    IWaypointManagerProvider* waypointManagerProvider_ = nullptr;
    IActorHealth* health_ = nullptr;
    WaypointType waypointType_ = WaypointType::Enemy;
    SpriteAddress icon_;
    std::string waypointIdentifier_;
    bool isActivated_ = false;
    engine::ScopedSubscription death_;
};

}  // namespace game
