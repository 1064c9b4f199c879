#pragma once

#include <utility>

#include "engine/math/Vector3.h"
#include "engine/tasks/Task.h"

namespace engine {
class Transform;
}

namespace game {

class AssetReference;
class DamageArcIndicator;
class DamageLineIndicator;
class DamageZoneIndicator;
class IDamageable;

// Where attacks telegraph themselves: takes an indicator from the pool, places it, starts it
// and hands it back. Each result is null when its template is missing (logged); the
// indicators return to the pool by themselves when they end.
class IIndicatorsService {
public:
    virtual ~IIndicatorsService() = default;
    // A line under the attacker pointing at the target and an arrow under the target pointing
    // back, filling over the same time; line first.
    virtual engine::Task<std::pair<DamageLineIndicator*, DamageLineIndicator*>>
    DisplayTargetLineIndicator(engine::Transform& attacker, engine::Transform& target,
                               float chargeTime) = 0;
    // At `position`; it ends at once when `owner` (optional) dies.
    virtual engine::Task<DamageZoneIndicator*> DisplayRadiusIndicator(
        const AssetReference& assetRef, const engine::Vector3& position, float radius,
        float growTime, float stayDuration, IDamageable* owner) = 0;
    // Under the attacker, along its facing.
    virtual engine::Task<DamageLineIndicator*> DisplayLineIndicator(const AssetReference& assetRef,
                                                                    engine::Transform& attacker,
                                                                    float chargeTime) = 0;
    virtual engine::Task<DamageArcIndicator*> DisplayArcIndicator(const AssetReference& assetRef,
                                                                  engine::Transform& attacker,
                                                                  float chargeTime) = 0;
};

}  // namespace game
