#pragma once

#include <string>

#include "config/records/SpriteAddress.h"

namespace game {

// One reward as a widget shows it.
struct CustomItemData {
    std::string key;
    int count = 0;
    SpriteAddress icon;
    SpriteAddress background;

    friend bool operator==(const CustomItemData&, const CustomItemData&) = default;
};

}  // namespace game
