/*
 * Compares bonuses with a tolerance and writes them as text for display.
 */
#include "items/trinkets/Bonus.h"

#include <array>
#include <charconv>

#include "engine/math/Mathf.h"

namespace game {

bool operator==(const Bonus& a, const Bonus& b) {
    return a.modifier == b.modifier && engine::Mathf::Approximately(a.value, b.value);
}

std::string ToSymbol(const Bonus& bonus) {
    // The largest float takes 39 digits in fixed form and the tiniest ones about 50 characters, so
    // any finite value fits.
    std::array<char, 64> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), bonus.value,
                                       std::chars_format::fixed);
    const std::string value(digits.data(), written.ptr);
    switch (bonus.modifier) {
        case Modifier::Percentage:
            return value + "%";
        case Modifier::Multiply:
            return "x" + value;
        case Modifier::Add:
        case Modifier::Default:
            break;
    }
    return value;
}

}  // namespace game
