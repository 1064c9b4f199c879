/*
 * Builds the tweens that move, turn and scale a transform. Each public function leads to a getter
 * and setter pair for the property, which a value tween core wraps; Launch() then adds the core to
 * the current manager and ties it to the transform. The getter supplies the start value when the
 * tween begins, so nothing is read from the transform at creation. Shaped tweens replace the
 * straight blend with a function of start, change and progress.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShapes.h"

namespace engine {
namespace {

using VectorCore = ValueTweenCore<Vector3>;

// The accessors hold a bare reference to the transform, so SetTarget() is needed for more than
// lookup: it also stores the watch that stops the tween with the transform.
Tween Launch(Transform& transform, std::shared_ptr<TweenCore> core) {
    return TweenManager::Current().Add(std::move(core)).SetTarget(transform);
}

struct Accessors {
    VectorCore::Getter get;
    VectorCore::Setter set;
};

Accessors WorldPosition(Transform& t) {
    return {[&t] { return t.Position(); }, [&t](const Vector3& v) { t.SetPosition(v); }};
}

Accessors LocalPosition(Transform& t) {
    return {[&t] { return t.LocalPosition(); }, [&t](const Vector3& v) { t.SetLocalPosition(v); }};
}

Accessors LocalScale(Transform& t) {
    return {[&t] { return t.LocalScale(); }, [&t](const Vector3& v) { t.SetLocalScale(v); }};
}

// Angles are read as Euler values but written back as a fresh quaternion, so all three axes are
// set on every step and two Euler tweens on one transform overwrite each other.
Accessors Euler(Transform& t, bool local) {
    if (local) {
        return {[&t] { return t.LocalEulerAngles(); },
                [&t](const Vector3& v) { t.SetLocalRotation(Quaternion::Euler(v)); }};
    }
    return {[&t] { return t.EulerAngles(); },
            [&t](const Vector3& v) { t.SetRotation(Quaternion::Euler(v)); }};
}

Tween Straight(Transform& transform, Accessors accessors, const Vector3& end, float duration) {
    return Launch(transform, std::make_shared<VectorCore>(std::move(accessors.get),
                                                          std::move(accessors.set), end, duration));
}

// `end` stays zero for shapes that ignore the change argument, such as punch, shake and path; a
// jump passes a real one.
Tween Shaped(Transform& transform, Accessors accessors, float duration, VectorCore::Shape shape,
             const Vector3& end = Vector3::zero) {
    return Launch(transform,
                  std::make_shared<VectorCore>(std::move(accessors.get), std::move(accessors.set),
                                               end, duration, std::move(shape)));
}

// Adds Euler angles about world or own axes to the rotation the tween starts from.
Tween AxisAdd(Transform& transform, const Vector3& angles, float duration, bool local) {
    // Getter and setter share this rotation: the getter stores the starting rotation and reports
    // zero, so the tween runs from zero to `angles`. Each step applies the added turn to that
    // stored base and not to the current rotation, so steps do not pile up. The getter has to run
    // before the setter, or the base is only a default quaternion.
    auto base = std::make_shared<Quaternion>();
    auto get = [&transform, base, local] {
        *base = local ? transform.LocalRotation() : transform.Rotation();
        return Vector3::zero;
    };
    auto set = [&transform, base, local](const Vector3& added) {
        const Quaternion turn = Quaternion::Euler(added);
        // Order decides the axes: multiplying the turn on the right applies it about the object's
        // own axes, on the left about the world's.
        if (local) {
            transform.SetLocalRotation(*base * turn);
        } else {
            transform.SetRotation(turn * *base);
        }
    };
    return Launch(transform, std::make_shared<VectorCore>(get, set, angles, duration));
}

Tween Rotate(Transform& transform, const Vector3& end, float duration, RotateMode mode,
             bool local) {
    switch (mode) {
        case RotateMode::WorldAxisAdd:
            return AxisAdd(transform, end, duration, false);
        case RotateMode::LocalAxisAdd:
            return AxisAdd(transform, end, duration, true);
        // The raw angles are blended, so going from 10 to 730 makes two full turns.
        case RotateMode::FastBeyond360:
            return Straight(transform, Euler(transform, local), end, duration);
        case RotateMode::Fast:
            break;
    }
    Accessors accessors = Euler(transform, local);
    // Replaces the plain difference as the change per axis: from 350 to 10 it gives 20 and not
    // -340.
    auto shortest = [](const Vector3& from, const Vector3& to) {
        return Vector3(Mathf::DeltaAngle(from.x, to.x), Mathf::DeltaAngle(from.y, to.y),
                       Mathf::DeltaAngle(from.z, to.z));
    };
    return Launch(transform,
                  std::make_shared<VectorCore>(std::move(accessors.get), std::move(accessors.set),
                                               end, duration, VectorCore::Shape{}, shortest));
}

Tween PunchOn(Transform& transform, Accessors accessors, const Vector3& punch, float duration,
              int vibrato, float elasticity) {
    // The shape is computed once here and copied into the lambda, while the start value arrives
    // with each call; the punch is thus an offset from wherever the tween began.
    const Punch shape = Punch::Make(punch, duration, vibrato, elasticity);
    return Shaped(transform, std::move(accessors), duration,
                  [shape](const Vector3& start, const Vector3&, float progress) {
                      return start + shape.Offset(progress);
                  });
}

Tween ShakeOn(Transform& transform, Accessors accessors, float duration, const Vector3& strength,
              int vibrato, float randomness, bool fadeOut) {
    // Random numbers come from the manager current at creation, the one Launch() also adds the
    // tween to. The finished shape is copied into the lambda, so every loop uses the same one.
    TweenManager& manager = TweenManager::Current();
    const Shake shape = Shake::Make(duration, strength, vibrato, randomness, fadeOut,
                                    [&manager] { return manager.NextRandom01(); });
    return Shaped(transform, std::move(accessors), duration,
                  [shape](const Vector3& start, const Vector3&, float progress) {
                      return start + shape.Offset(progress);
                  });
}

Tween JumpOn(Transform& transform, Accessors accessors, const Vector3& end, float power, int count,
             float duration) {
    return Shaped(
        transform, std::move(accessors), duration,
        [power, count](const Vector3& start, const Vector3& change, float progress) {
            // The straight path and the hop are added: half way through a move of 10 along x, the
            // object is 5 along plus the current height. With local accessors the height is along
            // the parent's up axis.
            return start + change * progress + Vector3::up * JumpHeight(progress, power, count);
        },
        end);
}

Tween PathOn(Transform& transform, Accessors accessors, std::vector<Vector3> waypoints,
             float duration, int resolution) {
    // The curve starts where the object is when the tween starts, so it is built then.
    auto path = std::make_shared<std::unique_ptr<CatmullRomPath>>();
    // Wraps the plain getter so that reading the start also builds the curve. The slot is shared
    // because the shape lambda below reads what this one fills, so the getter must have run before
    // the first step. The original reader is moved in here before accessors.get is overwritten.
    auto get = [path, waypoints = std::move(waypoints), resolution,
                read = std::move(accessors.get)] {
        const Vector3 start = read();
        // The start is the first point, so two waypoints give a curve through three; waypoints are
        // absolute positions in the space the accessors use.
        std::vector<Vector3> points{start};
        points.insert(points.end(), waypoints.begin(), waypoints.end());
        *path = std::make_unique<CatmullRomPath>(std::move(points), resolution);
        return start;
    };
    accessors.get = std::move(get);
    return Shaped(
        transform, std::move(accessors), duration,
        [path](const Vector3&, const Vector3&, float progress) { return (*path)->At(progress); });
}

}  // namespace

Tween DoMove(Transform& transform, const Vector3& end, float duration) {
    return Straight(transform, WorldPosition(transform), end, duration);
}

Tween DoLocalMove(Transform& transform, const Vector3& end, float duration) {
    return Straight(transform, LocalPosition(transform), end, duration);
}

Tween DoMoveAxis(Transform& transform, int axis, float end, float duration, bool local) {
    // Keeps the index inside the vector: -1 becomes x and 5 becomes z.
    axis = std::clamp(axis, 0, 2);
    auto get = [&transform, axis, local] {
        return (local ? transform.LocalPosition() : transform.Position())[axis];
    };
    auto set = [&transform, axis, local](const float& value) {
        // Read afresh on each step so that only one component changes; an x tween and a y tween
        // can then run together on one transform.
        Vector3 position = local ? transform.LocalPosition() : transform.Position();
        position[axis] = value;
        if (local) {
            transform.SetLocalPosition(position);
        } else {
            transform.SetPosition(position);
        }
    };
    return Launch(transform, std::make_shared<ValueTweenCore<float>>(get, set, end, duration));
}

Tween DoMoveX(Transform& transform, float end, float duration) {
    return DoMoveAxis(transform, 0, end, duration);
}
Tween DoMoveY(Transform& transform, float end, float duration) {
    return DoMoveAxis(transform, 1, end, duration);
}
Tween DoMoveZ(Transform& transform, float end, float duration) {
    return DoMoveAxis(transform, 2, end, duration);
}
Tween DoLocalMoveX(Transform& transform, float end, float duration) {
    return DoMoveAxis(transform, 0, end, duration, true);
}
Tween DoLocalMoveY(Transform& transform, float end, float duration) {
    return DoMoveAxis(transform, 1, end, duration, true);
}
Tween DoLocalMoveZ(Transform& transform, float end, float duration) {
    return DoMoveAxis(transform, 2, end, duration, true);
}

Tween DoScale(Transform& transform, const Vector3& end, float duration) {
    return Straight(transform, LocalScale(transform), end, duration);
}

Tween DoScale(Transform& transform, float end, float duration) {
    return DoScale(transform, Vector3(end, end, end), duration);
}

Tween DoRotate(Transform& transform, const Vector3& end, float duration, RotateMode mode) {
    return Rotate(transform, end, duration, mode, false);
}

Tween DoLocalRotate(Transform& transform, const Vector3& end, float duration, RotateMode mode) {
    return Rotate(transform, end, duration, mode, true);
}

Tween DoPunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato,
                      float elasticity) {
    // Punches and shakes use local values, so the object keeps following its parent while they
    // run.
    return PunchOn(transform, LocalPosition(transform), punch, duration, vibrato, elasticity);
}

Tween DoPunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato,
                   float elasticity) {
    return PunchOn(transform, LocalScale(transform), punch, duration, vibrato, elasticity);
}

Tween DoPunchRotation(Transform& transform, const Vector3& punch, float duration, int vibrato,
                      float elasticity) {
    return PunchOn(transform, Euler(transform, true), punch, duration, vibrato, elasticity);
}

Tween DoShakePosition(Transform& transform, float duration, const Vector3& strength, int vibrato,
                      float randomness, bool fadeOut) {
    return ShakeOn(transform, LocalPosition(transform), duration, strength, vibrato, randomness,
                   fadeOut);
}

Tween DoShakePosition(Transform& transform, float duration, float strength, int vibrato,
                      float randomness, bool fadeOut) {
    return DoShakePosition(transform, duration, Vector3(strength, strength, strength), vibrato,
                           randomness, fadeOut);
}

Tween DoShakeRotation(Transform& transform, float duration, const Vector3& strength, int vibrato,
                      float randomness, bool fadeOut) {
    return ShakeOn(transform, Euler(transform, true), duration, strength, vibrato, randomness,
                   fadeOut);
}

Tween DoShakeRotation(Transform& transform, float duration, float strength, int vibrato,
                      float randomness, bool fadeOut) {
    return DoShakeRotation(transform, duration, Vector3(strength, strength, strength), vibrato,
                           randomness, fadeOut);
}

Tween DoJump(Transform& transform, const Vector3& end, float power, int count, float duration) {
    return JumpOn(transform, WorldPosition(transform), end, power, count, duration);
}

Tween DoLocalJump(Transform& transform, const Vector3& end, float power, int count,
                  float duration) {
    return JumpOn(transform, LocalPosition(transform), end, power, count, duration);
}

Tween DoPath(Transform& transform, std::vector<Vector3> waypoints, float duration, int resolution) {
    return PathOn(transform, WorldPosition(transform), std::move(waypoints), duration, resolution);
}

Tween DoLocalPath(Transform& transform, std::vector<Vector3> waypoints, float duration,
                  int resolution) {
    // Waypoints are taken in the parent's space, so the whole curve moves with the parent.
    return PathOn(transform, LocalPosition(transform), std::move(waypoints), duration, resolution);
}

}  // namespace engine
