/*
 * Builds, converts and blends rotations held as unit quaternions with w as the scalar part. Euler,
 * AngleAxis, LookRotation and FromToRotation create them, while EulerAngles and ToAngleAxis turn
 * them back into degrees. A quaternion and its negation describe the same rotation, so the angle
 * and blending code looks at the sign of the dot product or of w to take the shorter way. Inputs
 * too small to give a direction yield the identity, and RotateTowards combines Angle with
 * SlerpUnclamped.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

#include "engine/math/MathDetail.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr double kDeg = 180.0 / 3.14159265358979323846;

float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    // The result of fmod keeps the sign of its input, so -30 stays -30 here and becomes 330.
    if (wrapped < 0.0) {
        wrapped += 360.0;
    }
    const auto result = static_cast<float>(wrapped);
    // A double just below 360, such as the wrapped form of -1e-9, rounds up to 360 as a float and
    // has to become 0 again.
    return result >= 360.0f ? 0.0f : result;
}

// Rotation from an orthonormal basis given as matrix columns (right, up, forward).
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch derives first a component that is well away from zero and divides by four times
    // its value, s. The identity has trace 3, so s = 4 and w = 1; a half turn about x has trace -1
    // and takes the next branch with x = 1. Using the trace formula for both would divide by zero
    // in the second case.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

}  // namespace

float& Quaternion::operator[](int index) {
    detail::CheckComponentIndex(index, 4, "Quaternion");
    float* components[] = {&x, &y, &z, &w};
    // The array holds the addresses of the members, so the returned reference writes into the
    // quaternion itself and outlives the array.
    return *components[index];
}

float Quaternion::operator[](int index) const {
    detail::CheckComponentIndex(index, 4, "Quaternion");
    const float components[] = {x, y, z, w};
    return components[index];
}

Vector3 Quaternion::EulerAngles() const {
    // The matrix formulas below hold only for unit length.
    const Quaternion q = Normalized();
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // Matrix entries of y * x * z: m12 = -sin(pitch).
    const double m12 = 2.0 * (qy * qz - qw * qx);
    // Rounding can push the value slightly past 1, for which asin returns NaN.
    const double sinPitch = std::fmax(-1.0, std::fmin(1.0, -m12));
    const double pitch = std::asin(sinPitch);
    double yaw = 0.0;
    double roll = 0.0;
    // The limit is a pitch of about 89.9 degrees. Beyond it both arguments of each atan2 come
    // close to zero and the angles would be mostly noise.
    if (std::fabs(sinPitch) < 0.999999) {
        const double m02 = 2.0 * (qx * qz + qw * qy);
        const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
        const double m10 = 2.0 * (qx * qy + qw * qz);
        const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Gimbal lock: yaw and roll share one axis, so all of it goes to yaw.
        const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        const double m20 = 2.0 * (qx * qz - qw * qy);
        yaw = std::atan2(-m20, m00);
    }
    return {WrapDegrees(pitch * kDeg), WrapDegrees(yaw * kDeg), WrapDegrees(roll * kDeg)};
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
    Quaternion q = Normalized();
    // Negating all four parts keeps the rotation but holds the angle to 0 to 180: 300 degrees
    // about up is reported as 60 degrees about down.
    if (q.w < 0.0f) {
        q = {-q.x, -q.y, -q.z, -q.w};
    }
    angleDegrees = 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    const float s = std::sqrt(Mathf::Max(0.0f, 1.0f - q.w * q.w));
    // Here s is the sine of the half angle, the length of (x, y, z). Near zero there is no
    // direction to recover, so right stands in as a valid unit axis.
    axis = s < 1e-6f ? Vector3::right : Vector3{q.x / s, q.y / s, q.z / s};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // The rightmost factor acts first: z, then x, then y. EulerAngles takes rotations apart in
    // this same order, so the two must change together.
    return AngleAxis(yDegrees, Vector3::up) * AngleAxis(xDegrees, Vector3::right) *
           AngleAxis(zDegrees, Vector3::forward);
}

Quaternion Quaternion::AngleAxis(float angleDegrees, const Vector3& axis) {
    const Vector3 unit = axis.Normalized();
    if (unit == Vector3::zero) {
        return identity;
    }
    // Quaternions store half the angle: 90 degrees about up gives y and w both about 0.7071.
    const float half = angleDegrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::zero) {
        return identity;
    }
    const Vector3 right = Vector3::Cross(up, f);
    // When up is parallel to the view direction it can't fix the roll, so the shortest turn from
    // the forward axis is used instead.
    if (right.SqrMagnitude() < 1e-12f) {
        return FromToRotation(Vector3::forward, f);
    }
    const Vector3 r = right.Normalized();
    // The second cross product replaces up with one exactly perpendicular to f, so the caller's up
    // only needs to point roughly the right way.
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::zero || b == Vector3::zero) {
        return identity;
    }
    const float cosine = Vector3::Dot(a, b);
    if (cosine > 1.0f - 1e-6f) {
        return identity;
    }
    // For opposite directions the cross product vanishes and 1 + cosine is near 0, leaving nothing
    // to normalise. A half turn about any perpendicular axis gives the wanted result.
    if (cosine < -1.0f + 1e-6f) {
        return AngleAxis(180.0f, detail::AnyPerpendicular(a));
    }
    // Half-angle form: (a x b, 1 + a.b) normalised.
    const Vector3 axis = Vector3::Cross(a, b);
    // Adding 1 to w halves the angle without trigonometry: at 90 degrees a unit axis with w = 1
    // normalises to w = 0.7071, the cosine of 45.
    return Quaternion{axis.x, axis.y, axis.z, 1.0f + cosine}.Normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The rounded dot product of equal quaternions can fall below 1, and acos would then report a
    // small angle. RotateTowards tests for exactly 0.
    if (a == b) {
        return 0.0f;
    }
    // The dot product is the cosine of half the angle between the rotations, hence the doubling
    // below. Its absolute value makes q and -q count as equal, and the cap keeps acos in range.
    const float cosine = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    return std::acos(cosine) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // A negative dot product means b lies on the far side, so its weight is negated to blend along
    // the shorter arc.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float u = 1.0f - t;
    const float v = t * sign;
    return Quaternion{a.x * u + b.x * v, a.y * u + b.y * v, a.z * u + b.z * v, a.w * u + b.w * v}
        .Normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float cosine = Dot(a, b);
    Quaternion end = b;
    if (cosine < 0.0f) {
        cosine = -cosine;
        end = {-b.x, -b.y, -b.z, -b.w};
    }
    // Dividing by sinTheta loses precision as it nears zero. For rotations less than about 3.6
    // degrees apart a normalised straight blend is nearly the same, and as end is already flipped,
    // LerpUnclamped doesn't flip it again.
    if (cosine > 0.9995f) {
        return LerpUnclamped(a, end, t);
    }
    const float theta = std::acos(cosine);
    const float sinTheta = std::sin(theta);
    // These weights move at constant angular speed: t = 0 gives 1 and 0, t = 1 gives 0 and 1.
    const float u = std::sin((1.0f - t) * theta) / sinTheta;
    const float v = std::sin(t * theta) / sinTheta;
    return Quaternion{a.x * u + end.x * v, a.y * u + end.y * v, a.z * u + end.z * v,
                      a.w * u + end.w * v}
        .Normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Returning here also avoids dividing by zero below.
    if (angle == 0.0f) {
        return to;
    }
    // The allowed step becomes a fraction of the whole turn: 30 degrees out of 90 gives t = 1/3.
    // Capping at 1 stops at the target, while a negative step turns away from it.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace engine
