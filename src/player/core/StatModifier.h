/*
 * Defines the value that describes one change to one stat, together with what it needs to be
 * compared, hashed and named. Equality and the hash both cover the same three fields and have to
 * stay in step: a field added to the struct joins the defaulted comparison by itself, but the hash
 * must be extended by hand.
 */
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>

#include "foundation/contracts/player/PlayerStatTypeId.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

enum class StatModifierOperationTypeId {
    Unknown = 0,
    Increase = 1,
    Decrease = 2,
    Multiply = 3,
    IncreaseInPercents = 4,
    DecreaseInPercents = 5,
};

template <>
struct EnumInfo<StatModifierOperationTypeId> {
    // The array size is written out, so a new operation needs both a new entry and a larger count.
    static constexpr std::array<std::pair<StatModifierOperationTypeId, std::string_view>, 6>
        entries{{
            {StatModifierOperationTypeId::Unknown, "Unknown"},
            {StatModifierOperationTypeId::Increase, "Increase"},
            {StatModifierOperationTypeId::Decrease, "Decrease"},
            {StatModifierOperationTypeId::Multiply, "Multiply"},
            {StatModifierOperationTypeId::IncreaseInPercents, "IncreaseInPercents"},
            {StatModifierOperationTypeId::DecreaseInPercents, "DecreaseInPercents"},
        }};
};

// A run-time change of one stat. Whoever adds one keeps the value and removes that same value,
// so equality compares every field, the float exactly.
struct StatModifier {
    PlayerStatTypeId LinkedStatTypeId = PlayerStatTypeId::None;
    StatModifierOperationTypeId OperationTypeId = StatModifierOperationTypeId::Unknown;
    // Means nothing without OperationTypeId: the same 2 can be added, multiplied by or taken as a
    // percentage.
    float Value = 0.0F;

    friend bool operator==(const StatModifier&, const StatModifier&) = default;
};

}  // namespace game

template <>
struct std::hash<game::StatModifier> {
    // Equal modifiers hash equally, even 0.0 and -0.0, which compare equal. Different modifiers
    // may collide under the XOR, which costs a hash container only time, since operator== still
    // decides.
    std::size_t operator()(const game::StatModifier& modifier) const noexcept {
        return std::hash<game::PlayerStatTypeId>()(modifier.LinkedStatTypeId) ^
               std::hash<game::StatModifierOperationTypeId>()(modifier.OperationTypeId) ^
               std::hash<float>()(modifier.Value);
    }
};
