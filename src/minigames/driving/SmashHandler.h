#pragma once

#include <limits>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"

namespace game {

class Smashable;
class SmashTrigger;

// Knocks each zombie the bumper hits along the car's motion (and aside when it stood off the
// car's line): the zombie dies with a splash, flies to its knock-back point and then sinks,
// unless `delayBeforeMovingUnderGround` is infinite.
class SmashHandler : public engine::Component {
public:
    static constexpr float kArrivedDistance = 0.1f;

    float extraZForcePositionTreshold = 0.5f;
    float knockbackForceZ = 1.0f;
    float knockbackSpeed = 4.0f;
    float knockbackForce = 4.5f;
    float delayBeforeMovingUnderGround = std::numeric_limits<float>::infinity();

    static void Describe(engine::Schema<SmashHandler>& s);

    // Where a zombie at `at` flies when hit while the car moves along `direction`.
    engine::Vector3 KnockbackPoint(const engine::Vector3& at,
                                   const engine::Vector3& direction) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Smash(Smashable& zombie);
    engine::Routine KnockBack(engine::Ref<Smashable> zombie, engine::Vector3 point);

    engine::Ref<SmashTrigger> smashTrigger_;
    engine::SubscriptionId collision_ = 0;
};

}  // namespace game
