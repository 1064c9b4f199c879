#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"

namespace game {

// One shot of a camera follow sequence: wait, follow the target until the rig is near it,
// hold. The cinematics service plays them, so the record sits below it.
struct CameraFollowSequenceElement {
    float delay = 0.0f;
    float holdDuration = 0.0f;
    engine::Ref<engine::Transform> followTarget;
    float cameraRotationLerpSpeed = 1.5f;
    // The camera child's local depth over the shot's first seconds.
    engine::AnimationCurve curve{{{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}};
    float positionSmoothing = 5.0f;

    static void Describe(engine::Schema<CameraFollowSequenceElement>& s) {
        s.Field("delay", &CameraFollowSequenceElement::delay);
        s.Field("holdDuration", &CameraFollowSequenceElement::holdDuration);
        s.Field("followTarget", &CameraFollowSequenceElement::followTarget);
        s.Field("cameraRotationLerpSpeed", &CameraFollowSequenceElement::cameraRotationLerpSpeed);
        s.Field("curve", &CameraFollowSequenceElement::curve);
        s.Field("positionSmoothing", &CameraFollowSequenceElement::positionSmoothing);
    }
};

}  // namespace game
