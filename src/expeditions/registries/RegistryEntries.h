#pragma once

#include <limits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

// The nearest live entry by straight-line distance; only a strictly closer one replaces the
// best, so on a tie the earlier entry (and list) wins. `best` and `bestDistance` carry over
// from walking an earlier list.
template <typename T, typename Best>
void WalkClosest(const std::vector<engine::Ref<T>>& entries, engine::Vector3 position, Best*& best,
                 float& bestDistance) {
    for (const auto& entry : entries) {
        T* live = entry.Get();
        if (live == nullptr) {
            continue;
        }
        const float distance = engine::Vector3::Distance(position, live->transform()->Position());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = live;
        }
    }
}

constexpr float NoDistanceYet = std::numeric_limits<float>::max();

// Appends an entry the list does not hold yet and then raises `registered`; an entry already
// there changes nothing.
template <typename T>
void RegisterOnce(std::vector<engine::Ref<T>>& entries, T& entry, engine::Event<T&>& registered) {
    for (const auto& held : entries) {
        if (held.Get() == &entry) {
            return;
        }
    }
    entries.emplace_back(&entry);
    registered.Raise(entry);
}

// Removes the entry and then raises `unregistered`; an entry not there changes nothing.
template <typename T>
void UnregisterHeld(std::vector<engine::Ref<T>>& entries, T& entry,
                    engine::Event<T&>& unregistered) {
    const auto removed =
        std::erase_if(entries, [&](const engine::Ref<T>& held) { return held.Get() == &entry; });
    if (removed > 0) {
        unregistered.Raise(entry);
    }
}

}  // namespace game
