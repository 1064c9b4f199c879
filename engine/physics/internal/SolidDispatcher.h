#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine::physics_detail {

// The step's narrow phase for solid pairs only. A trigger's touches are found by its own
// contact test after the step, and nothing answers its contacts, so computing them in the
// step too (a trigger inside a moving body is the costliest case) was work thrown away.
class SolidDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override {
        return body0->hasContactResponse() && body1->hasContactResponse() &&
               btCollisionDispatcher::needsCollision(body0, body1);
    }
};

}  // namespace engine::physics_detail
