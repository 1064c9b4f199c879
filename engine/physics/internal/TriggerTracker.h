#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/internal/PairKey.h"
#include "engine/physics/internal/TouchMemo.h"

namespace engine::physics_detail {

class CollisionWorld;

enum class TriggerPhase { Enter, Stay, Exit };

struct TriggerEvent {
    TriggerPhase phase;
    ColliderPair pair;
};

// Which colliders are inside which triggers, from one fixed step to the next.
class TriggerTracker {
public:
    // Enter, stay and exit events of this step, in pair order.
    std::vector<TriggerEvent> Update(CollisionWorld& world);
    // A collider taken out of the world (deactivated or destroyed; a rebuild keeps it): its pairs
    // end without an exit, so coming back inside is a fresh enter, and it leaves the trigger list.
    void Forget(int colliderId);
    // The world built or rebuilt the body (its trigger flag may have changed).
    void Built(const CollisionWorld& world, const ColliderBody& body);

private:
    using Inside = std::pair<PairKey, ColliderPair>;
    // Where a pair of now_ goes in pair order.
    struct Order {
        std::uint64_t key = 0;
        std::size_t index = 0;
    };

    // By pair key.
    std::vector<Inside> inside_;
    // The step's own lists, kept for their room: a busy fight has hundreds of pairs a step.
    std::vector<Inside> now_;
    std::vector<Order> order_;
    // The next inside_, in pair order.
    std::vector<Inside> sorted_;
    // The triggers each trigger was found inside. Entries stay one idle step, for their room.
    std::unordered_map<const ColliderBody*, std::vector<const ColliderBody*>> foundBy_;
    std::vector<ColliderBody*> touching_;
    // The world's trigger bodies in its body order, kept as they come and go (a forgotten
    // collider's body leaves it): the step would otherwise visit every body of the world, a cold
    // line each, to find the triggers among them.
    std::vector<const ColliderBody*> triggerBodies_;
    // Made again from the world's bodies at the next update (a body in the middle turned trigger).
    bool triggerBodiesStale_ = true;
    TouchMemo memo_;
};

}  // namespace engine::physics_detail
