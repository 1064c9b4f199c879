#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "world/destructibles/Destructable.h"

namespace game {

using DestructableList = std::vector<engine::Ref<Destructable>>;

// The targets of one search: those in front of the player and those all around.
struct HarvestTargets {
    DestructableList inFront;
    DestructableList around;
};

// Whether the flat angle from `forward` to the target lies inside the cone's half angle.
bool IsInsideCone(const engine::Vector3& position, const engine::Vector3& forward,
                  const engine::Vector3& target, float fullAngleDegrees);

// Weakest first, then nearest; equal ones keep their order.
void SortByLevelThenDistance(DestructableList& targets, const engine::Vector3& from);

}  // namespace game
