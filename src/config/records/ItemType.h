/*
 * Numbers the item kinds and lists their names for the enum helpers. Because the numbers are
 * saved, existing ones must stay and a new kind takes an unused one.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/utils/EnumInfo.h"

namespace game {

// An item's slot or kind; saved by number.
enum class ItemType {
    Weapon = 0,
    Shirt = 1,
    Pants = 2,
    Gloves = 3,
    Boots = 4,
    Ultimate = 5,
    Resource = 6,
    // None is not zero: a value-initialized ItemType is Weapon, so "no type" must be set
    // explicitly.
    None = 7,
    Garments = 8,
    Head = 9,
};

template <>
struct EnumInfo<ItemType> {
    // The size must grow with the list. Too many entries fail to compile, while too few leave a
    // trailing pair of Weapon and an empty name.
    static constexpr std::array<std::pair<ItemType, std::string_view>, 10> entries{{
        {ItemType::Weapon, "Weapon"},
        {ItemType::Shirt, "Shirt"},
        {ItemType::Pants, "Pants"},
        {ItemType::Gloves, "Gloves"},
        {ItemType::Boots, "Boots"},
        {ItemType::Ultimate, "Ultimate"},
        {ItemType::Resource, "Resource"},
        {ItemType::None, "None"},
        {ItemType::Garments, "Garments"},
        {ItemType::Head, "Head"},
    }};
};

}  // namespace game
