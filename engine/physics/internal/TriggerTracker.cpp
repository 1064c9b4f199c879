#include "engine/physics/internal/TriggerTracker.h"

#include <iterator>

#include "engine/physics/internal/CollisionWorld.h"

namespace engine::physics_detail {

std::vector<TriggerEvent> TriggerTracker::Update(CollisionWorld& world) {
    std::map<PairKey, ColliderPair> now;
    for (const auto& body : world.Bodies()) {
        if (!body->inWorld || !body->Trigger()) {
            continue;
        }
        for (ColliderBody* other : world.Touching(*body, QueryFilter{})) {
            now.try_emplace(PairKey(body->Id(), other->Id()),
                            ColliderPair{body->collider, other->collider});
        }
    }
    std::vector<TriggerEvent> events;
    auto previous = inside_.begin();
    auto current = now.begin();
    while (previous != inside_.end() || current != now.end()) {
        if (current == now.end() ||
            (previous != inside_.end() && previous->first < current->first)) {
            events.push_back({TriggerPhase::Exit, previous->second});
            ++previous;
        } else if (previous == inside_.end() || current->first < previous->first) {
            events.push_back({TriggerPhase::Enter, current->second});
            ++current;
        } else {
            events.push_back({TriggerPhase::Stay, current->second});
            ++previous;
            ++current;
        }
    }
    inside_ = std::move(now);
    return events;
}

void TriggerTracker::Forget(int colliderId) {
    std::erase_if(inside_,
                  [colliderId](const auto& entry) { return entry.first.Involves(colliderId); });
}

}  // namespace engine::physics_detail
