/*
 * Holds the arrow's single target as a Ref, not a bare pointer, so a target destroyed in the
 * meantime reads back as null; setting a target replaces the previous one.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "world/services/IWorldObjectsService.h"

namespace game {

class WaypointArrowService final : public IWaypointArrowService {
public:
    using Contracts = engine::Contracts<IWaypointArrowService>;

    void SetTarget(engine::Transform* target) override { target_ = target; }
    void ResetTarget() override { target_.Reset(); }
    engine::Transform* GetTarget() const override { return target_.Get(); }

private:
    engine::Ref<engine::Transform> target_;
};

}  // namespace game
