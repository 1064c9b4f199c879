#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "foundation/contracts/items/ITrinketsFacade.h"

namespace game {

// A stat bonus as the interface shows it: a value and how it applies.
struct Bonus {
    float value = 0.0f;
    Modifier modifier = Modifier::Default;

    static const Bonus Zero;

    // Approximately equal values and the same modifier.
    friend bool operator==(const Bonus& a, const Bonus& b);

    friend Bonus operator+(Bonus a, Bonus b) { return {a.value + b.value, Modifier::Add}; }
    friend Bonus operator+(Bonus a, float b) { return {a.value + b, Modifier::Add}; }
    friend Bonus operator-(Bonus a, Bonus b) { return {a.value - b.value, Modifier::Add}; }
    friend Bonus operator*(Bonus a, Bonus b) { return {a.value * b.value, Modifier::Multiply}; }
    friend Bonus operator*(Bonus a, float b) { return {a.value * b, Modifier::Multiply}; }
    friend Bonus operator/(Bonus a, Bonus b) { return {a.value / b.value, Modifier::Multiply}; }
    friend Bonus operator/(Bonus a, float b) { return {a.value / b, Modifier::Multiply}; }
    friend Bonus operator-(Bonus a) { return {-a.value, Modifier::Add}; }
};

inline const Bonus Bonus::Zero{};

// "12.5%", "x3", "25": the value in its shortest plain decimal form with its modifier's sign.
std::string ToSymbol(const Bonus& bonus);

}  // namespace game

// Only the modifier: values that compare equal may differ in their last bits.
template <>
struct std::hash<game::Bonus> {
    std::size_t operator()(const game::Bonus& bonus) const noexcept {
        return std::hash<int>{}(static_cast<int>(bonus.modifier));
    }
};
