/*
 * Builds a level's map seed by joining three numbers as text and reading the text back; for
 * example 7, 3 and 12 give "7312" and so 7312.
 */
#include "expeditions/zones/ExpeditionSeed.h"

#include <array>
#include <charconv>
#include <string>

namespace game {

namespace {

// Above this the old float text took exponent form and never read back as a number.
constexpr std::uint32_t LargestPlainValue = 9'999'999;

bool AppendDigits(std::string& joined, int value) {
    // A negative value wraps to a huge one, so -1 becomes 4294967295 and fails the limit below.
    const auto asUnsigned = static_cast<std::uint32_t>(value);
    if (asUnsigned > LargestPlainValue) {
        return false;
    }
    // Accepted values have at most seven digits, so the buffer cannot run out.
    std::array<char, 16> digits{};
    const auto [end, error] =
        std::to_chars(digits.data(), digits.data() + digits.size(), asUnsigned);
    joined.append(digits.data(), end);
    return error == std::errc();
}

}  // namespace

std::uint32_t ExpeditionSeedFor(int zone, int levelIndex, int attemptsCount) {
    std::string joined;
    if (!AppendDigits(joined, zone) || !AppendDigits(joined, levelIndex) ||
        !AppendDigits(joined, attemptsCount)) {
        return 0;
    }
    std::uint32_t seed = 0;
    const auto [end, error] = std::from_chars(joined.data(), joined.data() + joined.size(), seed);
    // A joined number too large for 32 bits makes the parse report an error, which becomes 0.
    return error == std::errc() && end == joined.data() + joined.size() ? seed : 0;
}

}  // namespace game
