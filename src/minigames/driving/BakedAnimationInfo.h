#pragma once

#include "engine/schema/Schema.h"

namespace game {

// One clip inside a crowd's baked animation textures, in "_DT" units of the baked axis.
struct BakedAnimationInfo {
    float StartTime = 0.0f;
    float EndTime = 1.0f;
    float AnimationSpeed = 1.0f;  // "_DT" units per second
    bool IsLooped = true;

    static void Describe(engine::Schema<BakedAnimationInfo>& s);
};

}  // namespace game
