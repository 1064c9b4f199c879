#include "engine/physics/internal/TriggerTracker.h"

#include <algorithm>

#include "engine/physics/internal/CollisionWorld.h"

namespace engine::physics_detail {

std::vector<TriggerEvent> TriggerTracker::Update(CollisionWorld& world) {
    now_.clear();
    // A trigger found inside another is not tested again from its own side: the pair keeps the
    // first finder's collider order anyway.
    std::erase_if(foundBy_, [](const auto& entry) { return entry.second.empty(); });
    for (auto& [found, finders] : foundBy_) {
        finders.clear();
    }
    const std::vector<const ColliderBody*> none;
    for (const auto& body : world.Bodies()) {
        if (!body->inWorld || !body->Trigger()) {
            continue;
        }
        const auto finders = foundBy_.find(body.get());
        world.Touching(*body, QueryFilter{}, finders == foundBy_.end() ? none : finders->second,
                       memo_, touching_);
        for (ColliderBody* other : touching_) {
            now_.push_back(
                {PairKey(body->Id(), other->Id()), ColliderPair{body->collider, other->collider}});
            if (other->Trigger()) {
                foundBy_[other].push_back(body.get());
            }
        }
    }
    memo_.Sweep();
    // By pair: each is found once, two triggers' by the first of them.
    std::sort(now_.begin(), now_.end(),
              [](const Inside& a, const Inside& b) { return a.first < b.first; });
    std::vector<TriggerEvent> events;
    events.reserve(inside_.size() + now_.size());
    auto previous = inside_.begin();
    auto current = now_.begin();
    while (previous != inside_.end() || current != now_.end()) {
        if (current == now_.end() ||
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
    inside_.swap(now_);
    return events;
}

void TriggerTracker::Forget(int colliderId) {
    std::erase_if(inside_,
                  [colliderId](const auto& entry) { return entry.first.Involves(colliderId); });
}

}  // namespace engine::physics_detail
