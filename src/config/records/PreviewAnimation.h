#pragma once

#include "config/records/ResourceConfigs.h"
#include "engine/math/Vector3.h"
#include "engine/schema/Schema.h"
#include "foundation/utils/AnimationArgs.h"

namespace game {

// The entrance of an equipment's preview figure: from the start pose to the end pose, each of
// position, rotation (Euler degrees) and scale on its own timing, with an optional sound.
struct PreviewAnimation {
    engine::Vector3 startPosition;
    engine::Vector3 startRotation;
    engine::Vector3 startScale = engine::Vector3::one;
    engine::Vector3 endPosition;
    engine::Vector3 endRotation;
    engine::Vector3 endScale = engine::Vector3::one;
    AnimationArgs moveArgs;
    AnimationArgs rotateArgs;
    AnimationArgs scaleArgs;
    SoundEventAddress previewSE;

    static void Describe(engine::Schema<PreviewAnimation>& s);
};

}  // namespace game
