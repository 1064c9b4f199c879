#pragma once

#include <btBulletDynamicsCommon.h>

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
    struct Touch {
        PairKey key;
        int manifold;
        auto operator<=>(const Touch&) const = default;
    };

    // By pair key.
    std::vector<PairKey> touching_;
    // The step's own lists, kept for their room: a busy fight has hundreds of contacts a step.
    std::vector<Touch> now_;
    std::vector<PairKey> nowKeys_;
};

}  // namespace engine::physics_detail
