/*
 * Formats a vector as "(x, y, z)" for log messages, using std::to_string for each component.
 */
#include "engine/physics/internal/BulletMath.h"

namespace engine::physics_detail {

std::string Text(const Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) +
           ")";
}

}  // namespace engine::physics_detail
