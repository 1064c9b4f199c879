#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace game {

// The player's stock as the interface reads it, by resource key: the inventory's own events
// carry its resource type, which the interface layer may not see.
class IResourceStock {
public:
    virtual ~IResourceStock() = default;

    // 0 for a key without configuration.
    virtual int AmountOf(const std::string& key) = 0;
    // The keys of the saved stock, in the inventory record's order.
    virtual std::vector<std::string> CollectedKeys() = 0;
    // The key of a resource after each gain or spend (also a gain of 0).
    virtual engine::Event<const std::string&>& OnResourceChanged() = 0;
};

}  // namespace game
