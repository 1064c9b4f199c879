#pragma once

#include "engine/di/Injectable.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class IWaypointArrowService;

// A 3D arrow near the player that lies on the ground under it and turns towards the
// waypoint-arrow service's target; hidden without one.
class WaypointArrow final : public engine::Component, public engine::IInjectable {
public:
    static constexpr float kGroundRay = 5.0F;
    static constexpr unsigned kGroundMask = 1U << 7U;

    engine::Ref<engine::Transform> arrowParent;
    float rotationSpeed = 5.0F;

    ~WaypointArrow() override;
    static void Describe(engine::Schema<WaypointArrow>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IWaypointArrowService& waypointArrowService);

protected:
    void Update() override;

private:
    engine::Vector3 GroundNormal() const;

    engine::Ref<engine::Transform> currentTarget_;
    engine::Quaternion currentRotation_{0.0F, 0.0F, 0.0F, 0.0F};
    IWaypointArrowService* waypointArrowService_ = nullptr;
};

}  // namespace game
