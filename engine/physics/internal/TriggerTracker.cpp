#include "engine/physics/internal/TriggerTracker.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

#include "engine/physics/internal/CollisionWorld.h"

namespace engine::physics_detail {

std::vector<TriggerEvent> TriggerTracker::Update(CollisionWorld& world) {
    std::vector<Inside> now;
    // A trigger found inside another is not tested again from its own side: the pair keeps the
    // first finder's collider order anyway.
    std::unordered_map<const ColliderBody*, std::vector<const ColliderBody*>> foundBy;
    const std::vector<const ColliderBody*> none;
    for (const auto& body : world.Bodies()) {
        if (!body->inWorld || !body->Trigger()) {
            continue;
        }
        const auto known = foundBy.find(body.get());
        for (ColliderBody* other :
             world.Touching(*body, QueryFilter{}, known == foundBy.end() ? none : known->second)) {
            now.push_back(
                {PairKey(body->Id(), other->Id()), ColliderPair{body->collider, other->collider}});
            if (other->Trigger()) {
                foundBy[other].push_back(body.get());
            }
        }
    }
    // By pair: each is found once, two triggers' by the first of them.
    std::sort(now.begin(), now.end(),
              [](const Inside& a, const Inside& b) { return a.first < b.first; });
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
