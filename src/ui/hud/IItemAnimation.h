#pragma once

#include <vector>

namespace engine {
class Transform;
}

namespace game {

class IItemConfig;

// Shows claimed items: currencies as a burst to their counter, other items on the reward dialog.
class IItemAnimation {
public:
    virtual ~IItemAnimation() = default;
    virtual void Animate(engine::Transform& pivot, const IItemConfig& config, int count) = 0;
    // One reward row per distinct key, in first-seen order, counted by its entries.
    virtual void Animate(const std::vector<const IItemConfig*>& configs) = 0;
};

}  // namespace game
