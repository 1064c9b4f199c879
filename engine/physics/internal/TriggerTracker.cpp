#include "engine/physics/internal/TriggerTracker.h"

#include <algorithm>
#include <cstdint>

#include "engine/physics/internal/CollisionWorld.h"

namespace engine::physics_detail {
namespace {

// The key's order as one number: an id's sign bit flipped keeps the order of signed ids.
std::uint64_t Packed(const PairKey& key) {
    const auto ordered = [](int id) { return static_cast<std::uint32_t>(id) ^ 0x80000000u; };
    return (std::uint64_t{ordered(key.low)} << 32) | ordered(key.high);
}

}  // namespace

std::vector<TriggerEvent> TriggerTracker::Update(CollisionWorld& world) {
    now_.clear();
    // A trigger found inside another is not tested again from its own side: the pair keeps the
    // first finder's collider order anyway.
    std::erase_if(foundBy_, [](const auto& entry) { return entry.second.empty(); });
    for (auto& [found, finders] : foundBy_) {
        finders.clear();
    }
    if (triggerBodiesStale_) {
        triggerBodies_.clear();
        for (const auto& body : world.Bodies()) {
            if (body->Trigger()) {
                triggerBodies_.push_back(body.get());
            }
        }
        triggerBodiesStale_ = false;
    }
    const std::vector<const ColliderBody*> none;
    for (const ColliderBody* body : triggerBodies_) {
        if (!body->inWorld) {
            continue;
        }
        const auto finders = foundBy_.find(body);
        world.Touching(*body, QueryFilter{}, finders == foundBy_.end() ? none : finders->second,
                       memo_, touching_);
        const int id = body->Id();
        const Ref<Collider> trigger(body->collider);
        for (ColliderBody* other : touching_) {
            now_.push_back({PairKey(id, other->Id()), ColliderPair{trigger, other->collider}});
            if (other->Trigger()) {
                foundBy_[other].push_back(body);
            }
        }
    }
    memo_.Sweep();
    // By pair: each is found once, two triggers' by the first of them. Sorting small keys moves
    // far less than sorting the pairs themselves.
    order_.clear();
    for (std::size_t index = 0; index < now_.size(); ++index) {
        order_.push_back({Packed(now_[index].first), index});
    }
    std::sort(order_.begin(), order_.end(),
              [](const Order& a, const Order& b) { return a.key < b.key; });
    sorted_.clear();
    std::vector<TriggerEvent> events;
    events.reserve(inside_.size() + now_.size());
    auto previous = inside_.begin();
    auto current = order_.begin();
    while (previous != inside_.end() || current != order_.end()) {
        if (current == order_.end() ||
            (previous != inside_.end() && previous->first < now_[current->index].first)) {
            events.push_back({TriggerPhase::Exit, previous->second});
            ++previous;
            continue;
        }
        const Inside& pair = now_[current->index];
        if (previous == inside_.end() || pair.first < previous->first) {
            events.push_back({TriggerPhase::Enter, pair.second});
        } else {
            events.push_back({TriggerPhase::Stay, pair.second});
            ++previous;
        }
        sorted_.push_back(pair);
        ++current;
    }
    inside_.swap(sorted_);
    return events;
}

void TriggerTracker::Forget(int colliderId) {
    std::erase_if(inside_,
                  [colliderId](const auto& entry) { return entry.first.Involves(colliderId); });
    std::erase_if(triggerBodies_,
                  [colliderId](const ColliderBody* body) { return body->Id() == colliderId; });
}

void TriggerTracker::Built(const CollisionWorld& world, const ColliderBody& body) {
    const bool listed =
        std::find(triggerBodies_.begin(), triggerBodies_.end(), &body) != triggerBodies_.end();
    if (triggerBodiesStale_ || listed == body.Trigger()) {
        return;
    }
    if (listed) {
        std::erase(triggerBodies_, &body);
    } else if (world.Bodies().back().get() == &body) {
        // Just joined: the last of the world's bodies.
        triggerBodies_.push_back(&body);
    } else {
        triggerBodiesStale_ = true;
    }
}

}  // namespace engine::physics_detail
