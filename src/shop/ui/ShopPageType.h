#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/utils/EnumInfo.h"

namespace game {

// The shop's pages, each a list of groups behind its tab.
enum class ShopPageType : int {
    Store = 0,
    Special = 1,
};

template <>
struct EnumInfo<ShopPageType> {
    static constexpr std::array<std::pair<ShopPageType, std::string_view>, 2> entries{{
        {ShopPageType::Store, "Store"},
        {ShopPageType::Special, "Special"},
    }};
};

}  // namespace game
