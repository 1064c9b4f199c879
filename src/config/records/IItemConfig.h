#pragma once

#include <string>

#include "config/records/ItemType.h"
#include "config/records/SourceType.h"
#include "config/records/SpriteAddress.h"

namespace game {

// What any item slot shows of an item's configuration, equipment and resources alike.
class IItemConfig {
public:
    virtual ~IItemConfig() = default;
    virtual std::string Key() const = 0;
    // Localization key of the item's name.
    virtual std::string Name() const = 0;
    virtual SpriteAddress Icon() const = 0;
    virtual ItemType Type() const = 0;
    virtual SourceType Source() const = 0;
    // Empty when the item uses the background of its quality.
    virtual SpriteAddress OverrideBackground() const = 0;
};

}  // namespace game
