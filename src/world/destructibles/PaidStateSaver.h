#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace game {

// A resource's saved health as far as its loot is paid. A hit that made drops fall out is
// stored only once those drops, and every earlier hit's, are credited to the player; until
// then the store keeps the last health whose loot is all in. So a save never holds a resource
// further broken than its loot is credited, nor its loot credited twice after a reload.
class PaidStateSaver {
public:
    // Stores a health; 0 or less means destroyed.
    using Write = std::function<void(std::int32_t health)>;

    explicit PaidStateSaver(Write write) : write_(std::move(write)) {}

    // A drop made at this health is on its way to the player; the answer releases it.
    std::uint64_t Hold(std::int32_t health);
    // That drop is credited, or will never come; `health` is the resource's health now.
    void Release(std::uint64_t hold, std::int32_t health);
    // The health now: stored at once when nothing is on its way, else once it is paid.
    void Save(std::int32_t health);
    // Drops still on their way hold nothing any more (the resource starts again).
    void Forget() { held_.clear(); }

private:
    struct Held {
        std::uint64_t id = 0;
        std::int32_t health = 0;
        int drops = 0;
    };

    Write write_;
    std::deque<Held> held_;  // by hit, oldest first
    std::uint64_t nextId_ = 1;
};

}  // namespace game
