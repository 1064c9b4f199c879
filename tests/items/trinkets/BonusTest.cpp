/*
 * Pins down how a value paired with a modifier is printed, compared, hashed and combined. The
 * arithmetic checks rely on the same tolerant equality that the second test establishes, modifier
 * included.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "items/trinkets/Bonus.h"

namespace game {
namespace {

TEST(Bonus, ShowsItsValueInTheShortestPlainFormWithItsModifiersSign) {
    // 1234567 guards against exponent form or rounding to six digits, which default stream
    // formatting would give.
    const std::vector<std::pair<Bonus, std::string>> cases{
        {{12.5f, Modifier::Percentage}, "12.5%"}, {{3.0f, Modifier::Multiply}, "x3"},
        {{25.0f, Modifier::Add}, "25"},           {Bonus::Zero, "0"},
        {{2.5f, Modifier::Default}, "2.5"},       {{1234567.0f, Modifier::Add}, "1234567"},
    };
    for (const auto& [bonus, text] : cases) {
        EXPECT_EQ(ToSymbol(bonus), text);
    }
}

TEST(Bonus, ApproximatelyEqualValuesAreEqualAndHashAlike) {
    const Bonus one{1.0f, Modifier::Add};
    // This literal is the next float above 1, so exact comparison or hashing of raw bits would
    // tell the two apart.
    const Bonus almostOne{1.0000001f, Modifier::Add};
    EXPECT_EQ(one, almostOne);
    EXPECT_EQ(std::hash<Bonus>{}(one), std::hash<Bonus>{}(almostOne))
        << "equal bonuses must land in the same bucket";
    EXPECT_NE(one, (Bonus{1.0f, Modifier::Percentage}));
    EXPECT_NE(one, (Bonus{1.1f, Modifier::Add}));
}

// The operator picks the modifier and the operands' Percentage is dropped: 6% / 2% gives x3.
TEST(Bonus, ArithmeticTakesTheModifierOfItsKind) {
    const Bonus a{6.0f, Modifier::Percentage};
    const Bonus b{2.0f, Modifier::Percentage};
    EXPECT_EQ(a + b, (Bonus{8.0f, Modifier::Add}));
    EXPECT_EQ(a - b, (Bonus{4.0f, Modifier::Add}));
    EXPECT_EQ(a * 2.0f, (Bonus{12.0f, Modifier::Multiply}));
    EXPECT_EQ(a / b, (Bonus{3.0f, Modifier::Multiply}));
    EXPECT_EQ(-a, (Bonus{-6.0f, Modifier::Add}));
}

}  // namespace
}  // namespace game
