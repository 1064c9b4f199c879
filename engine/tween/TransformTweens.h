#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// How a rotation tween turns.
enum class RotateMode {
    Fast,           // to the given Euler angles, each axis the short way
    FastBeyond360,  // by the raw difference of Euler angles, so beyond 360 is kept
    WorldAxisAdd,   // adds the given Euler angles about world axes
    LocalAxisAdd,   // adds the given Euler angles about the object's own axes
};

// Tweens on transforms, created on TweenManager::Current(). Each targets the transform (the
// kill-by-target key and the lifetime it stops with) and starts from the transform's values
// when it starts playing.
Tween DoMove(Transform& transform, const Vector3& end, float duration);
Tween DoLocalMove(Transform& transform, const Vector3& end, float duration);
// One axis (0 x, 1 y, 2 z) of the world or local position; the other two are left as they are
// on each step.
Tween DoMoveAxis(Transform& transform, int axis, float end, float duration, bool local = false);
Tween DoMoveX(Transform& transform, float end, float duration);
Tween DoMoveY(Transform& transform, float end, float duration);
Tween DoMoveZ(Transform& transform, float end, float duration);
Tween DoLocalMoveX(Transform& transform, float end, float duration);
Tween DoLocalMoveY(Transform& transform, float end, float duration);
Tween DoLocalMoveZ(Transform& transform, float end, float duration);

Tween DoScale(Transform& transform, const Vector3& end, float duration);
Tween DoScale(Transform& transform, float end, float duration);

// World (DoRotate) or local (DoLocalRotate) Euler angles, in degrees.
Tween DoRotate(Transform& transform, const Vector3& end, float duration,
               RotateMode mode = RotateMode::Fast);
Tween DoLocalRotate(Transform& transform, const Vector3& end, float duration,
                    RotateMode mode = RotateMode::Fast);

// Local position, local scale or local Euler angles pushed by `punch` and sprung back.
Tween DoPunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
Tween DoPunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
Tween DoPunchRotation(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);

// Local position or local Euler angles shaken around their start; directions come from the
// manager's seeded random numbers.
Tween DoShakePosition(Transform& transform, float duration, const Vector3& strength,
                      int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
Tween DoShakePosition(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DoShakeRotation(Transform& transform, float duration, const Vector3& strength,
                      int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
Tween DoShakeRotation(Transform& transform, float duration, float strength = 90.0f,
                      int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

// World position to `end` while rising and falling `count` times by `power` along world up.
Tween DoJump(Transform& transform, const Vector3& end, float power, int count, float duration);
Tween DoLocalJump(Transform& transform, const Vector3& end, float power, int count, float duration);

// World (DoPath) or local (DoLocalPath) position along a Catmull-Rom curve from the position at
// start through `waypoints`.
Tween DoPath(Transform& transform, std::vector<Vector3> waypoints, float duration,
             int resolution = 10);
Tween DoLocalPath(Transform& transform, std::vector<Vector3> waypoints, float duration,
                  int resolution = 10);

}  // namespace engine
