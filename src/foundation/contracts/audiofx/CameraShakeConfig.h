#pragma once

#include <string>

#include "engine/assets/NamedAsset.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/schema/Schema.h"

namespace game {

// One kind of camera jolt (a hit, a blast, a death): its peak offset, how many vibrations it
// runs over how long, and the curves that shape them. Combat and popups name one when they
// ask for a shake, so it sits below them.
struct CameraShakeConfig : public engine::NamedAsset {
    bool ignoreGlobalCap = false;
    engine::Vector3 strength{0.1f, 0.1f, 0.1f};
    float duration = 0.2f;
    int vibration = 10;
    // Envelope over the vibrations done / vibration count.
    engine::AnimationCurve frequencyCurve{
        {{0.0f, 1.0f, 0.0f, 0.0f}, {0.5f, 0.25f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}}};
    // Wave shape within one vibration, over its phase.
    engine::AnimationCurve shakerCurve{{{0.0f, 0.0f, 0.0f, 0.0f},
                                        {0.25f, -1.0f, 0.0f, 0.0f},
                                        {0.75f, 1.0f, 0.0f, 0.0f},
                                        {1.0f, 0.0f, 0.0f, 0.0f}}};
    engine::Vector3 strengthRandomizer;
    // Factor on strength and randomizer over the power (the distance from the player).
    engine::AnimationCurve powerBoostCurve{{{0.0f, 0.0f, 0.0f, 0.0f},
                                            {0.25f, 0.25f, 0.0f, 0.0f},
                                            {0.75f, 0.5f, 0.0f, 0.0f},
                                            {1.0f, 1.0f, 0.0f, 0.0f}}};

    static void Describe(engine::Schema<CameraShakeConfig>& s);

    // Empty when the config can run; otherwise why not (a duration of zero or less, or no
    // vibration would make its offset NaN).
    std::string Problem() const;
};

}  // namespace game
