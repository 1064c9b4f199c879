#pragma once

#include <string>

#include "config/records/SpriteAddress.h"

namespace game {

// Any configuration of an inventory item: its key and an optional background of its own.
class IItemConfig {
public:
    virtual ~IItemConfig() = default;
    virtual std::string Key() const = 0;
    // Empty when the item uses the background of its quality.
    virtual SpriteAddress OverrideBackground() const = 0;
};

}  // namespace game
