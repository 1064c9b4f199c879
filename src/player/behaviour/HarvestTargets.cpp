/*
 * Tests targets against a flat cone and orders them in place by level and distance.
 */
#include "player/behaviour/HarvestTargets.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace game {

bool IsInsideCone(const engine::Vector3& position, const engine::Vector3& forward,
                  const engine::Vector3& target, float fullAngleDegrees) {
    // About the vertical axis only: a target higher or lower than the player is not wider.
    const engine::Vector3 flatForward =
        engine::Vector3::ProjectOnPlane(forward, engine::Vector3::up);
    const engine::Vector3 flatToTarget =
        engine::Vector3::ProjectOnPlane(target - position, engine::Vector3::up);
    const float angle =
        engine::Vector3::SignedAngle(flatForward, flatToTarget, engine::Vector3::up);
    // The sign is dropped, so both sides count alike: a 90 degree cone accepts angles below 45 to
    // the left or right, and exactly 45 is outside.
    return std::fabs(angle) < fullAngleDegrees / 2.0F;
}

void SortByLevelThenDistance(DestructableList& targets, const engine::Vector3& from) {
    // The comparison dereferences both refs unchecked, so the list must hold no empty ones.
    std::stable_sort(
        targets.begin(), targets.end(),
        [&from](const engine::Ref<Destructable>& a, const engine::Ref<Destructable>& b) {
            if (a->Level() != b->Level()) {
                return a->Level() < b->Level();
            }
            // Squared distances sort in the same order as real ones, without the square root.
            const float da = (a->transform()->Position() - from).SqrMagnitude();
            const float db = (b->transform()->Position() - from).SqrMagnitude();
            return da < db;
        });
}

}  // namespace game
