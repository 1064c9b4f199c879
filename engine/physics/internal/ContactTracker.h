#pragma once

#include <btBulletDynamicsCommon.h>

#include <set>
#include <vector>

#include "engine/physics/PhysicsHandlers.h"
#include "engine/physics/internal/PairKey.h"

namespace engine::physics_detail {

struct CollisionEvent {
    ColliderPair pair;
    // As the first and the second collider see it; collider and rigidbody are filled in when
    // the callback runs.
    Collision ofFirst;
    Collision ofSecond;
};

// Which solid pairs with a moving body touch, from one fixed step to the next.
class ContactTracker {
public:
    // Pairs that started touching in this step, in pair order.
    std::vector<CollisionEvent> Update(btDispatcher& dispatcher);
    void Forget(int colliderId);

private:
    std::set<PairKey> touching_;
};

}  // namespace engine::physics_detail
