#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::ProjectileMath {

// The unit vector from one point to another; zero when they are (almost) the same.
engine::Vector3 Direction(const engine::Vector3& from, const engine::Vector3& to);
// The vector itself at unit length; zero when it is (almost) zero.
engine::Vector3 Normalized(const engine::Vector3& vector);
// Turns the transform to look along the vector; a zero vector leaves it as it is.
void LookAlong(engine::Transform& transform, const engine::Vector3& direction);
// Whether the object's layer is one of the mask's.
bool OnLayers(const engine::GameObject& object, unsigned mask);

}  // namespace game::ProjectileMath
