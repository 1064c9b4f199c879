/*
 * Pins the seed that ExpeditionSeedFor builds by writing zone, level and attempts one after
 * another as decimal digits. One table of cases runs twice, once under the default locale and once
 * under a locale that groups digits, and both runs must give the same number.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "expeditions/zones/ExpeditionSeed.h"

namespace game {
namespace {

struct SeedCase {
    const char* name;
    int zone;
    int level;
    int attempts;
    std::uint32_t seed;
};

class ExpeditionSeedTest : public ::testing::TestWithParam<SeedCase> {};

// Digits that would group or use another separator under a local number format.
class GroupingPunct : public std::numpunct<char> {
protected:
    char do_thousands_sep() const override { return '.'; }
    char do_decimal_point() const override { return ','; }
    // A grouping of 3 would turn 1000 into 1.000 in any stream that follows the global locale.
    std::string do_grouping() const override { return "\3"; }
};

TEST_P(ExpeditionSeedTest, JoinsThePlainDigits) {
    const SeedCase& c = GetParam();
    EXPECT_EQ(ExpeditionSeedFor(c.zone, c.level, c.attempts), c.seed);
}

// A saved seed must not move with the machine's number format.
TEST_P(ExpeditionSeedTest, IsTheSameUnderAnotherLocale) {
    const SeedCase& c = GetParam();
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new GroupingPunct));
    // The name is copied into a string because a later setlocale call may overwrite the buffer it
    // returned.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // when installed; the C++ locale above always is
    const std::uint32_t seed = ExpeditionSeedFor(c.zone, c.level, c.attempts);
    // Both locales are put back before the check, so a failing case does not leak its number
    // format into later tests.
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);
    EXPECT_EQ(seed, c.seed);
}

// The seed need not be unique: 1, 12, 3 and 1, 1, 23 both join to 1123. The joined number must fit
// 32 bits: 4, 294, 967295 gives 4294967295, the largest value, and one attempt more gives 0.
INSTANTIATE_TEST_SUITE_P(
    Seeds, ExpeditionSeedTest,
    ::testing::Values(SeedCase{"Joined", 1, 2, 3, 123u}, SeedCase{"FirstOfAll", 0, 0, 0, 0u},
                      SeedCase{"LeadingZerosDrop", 0, 0, 1, 1u},
                      SeedCase{"TwoDigitLevel", 1, 12, 3, 1123u},
                      SeedCase{"TwoDigitAttempts", 1, 1, 23, 1123u},
                      SeedCase{"ThousandsStayPlain", 2, 1000, 4567, 210004567u},
                      SeedCase{"LargestPlainValue", 0, 0, 9'999'999, 9'999'999u},
                      SeedCase{"ExponentFormValue", 0, 0, 10'000'000, 0u},
                      SeedCase{"JoinedOverflows", 5, 10, 1'000'000, 0u},
                      SeedCase{"JoinedAtTheTop", 4, 294, 967295, 4'294'967'295u},
                      SeedCase{"JoinedJustAbove", 4, 294, 967296, 0u},
                      SeedCase{"NegativeIsHugeUnsigned", 0, -1, 0, 0u}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
