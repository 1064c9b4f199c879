#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"

namespace game {

// An effect template (by its address) and the place it plays at.
struct VfxData {
    std::string vfx;
    engine::Ref<engine::Transform> transform;

    static void Describe(engine::Schema<VfxData>& s) {
        s.Field("vfx", &VfxData::vfx);
        s.Field("transform", &VfxData::transform);
    }
};

}  // namespace game
