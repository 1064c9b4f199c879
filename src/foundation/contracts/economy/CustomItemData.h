#pragma once

#include <string>

namespace game {

// One reward as a widget shows it; icon and background are sprite addresses.
struct CustomItemData {
    std::string key;
    int count = 0;
    std::string icon;
    std::string background;

    friend bool operator==(const CustomItemData&, const CustomItemData&) = default;
};

}  // namespace game
