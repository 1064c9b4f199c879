#pragma once

#include "engine/assets/NamedAsset.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace game {

// How the game camera follows one kind of target (the player, a vehicle, an objective pan).
struct CameraFollowTargetConfig : public engine::NamedAsset {
    // From the target to the rig: the follow offset while this config is cached, and where a
    // position snap puts the rig.
    engine::Vector3 positionOffset;
    engine::Vector3 focusPositionOffset;
    // World Euler degrees a rotation snap gives the camera.
    engine::Vector3 targetRotation;
    float positionSmoothing = 0.0f;
    // Seconds a pan holds at its target, and waits before it starts.
    float targetReachedHoldDuration = 0.0f;
    float delay = 0.0f;
    // The camera's local depth over a pan's seconds; a last key at time 0 or earlier means
    // no zoom.
    engine::AnimationCurve zoomCurve{{engine::Keyframe{}, engine::Keyframe{}}};
    float cameraRotationLerpSpeed = 1.5f;
    bool snapToRotation = false;
    bool forceNotIgnoreOffsetArea = false;

    static void Describe(engine::Schema<CameraFollowTargetConfig>& s);
};

}  // namespace game
