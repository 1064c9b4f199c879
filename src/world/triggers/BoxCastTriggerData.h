#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"

namespace game {

// The box a trigger sweeps: centred on `Center`'s position. `Rotation` only turns its outline.
struct BoxCastTriggerData {
    engine::Ref<engine::Transform> Center;
    engine::Vector3 HalfExtents;
    engine::Quaternion Rotation = engine::Quaternion::identity;

    static void Describe(engine::Schema<BoxCastTriggerData>& s) {
        s.Field("Center", &BoxCastTriggerData::Center);
        s.Field("HalfExtents", &BoxCastTriggerData::HalfExtents);
        s.Field("Rotation", &BoxCastTriggerData::Rotation);
    }
};

}  // namespace game
