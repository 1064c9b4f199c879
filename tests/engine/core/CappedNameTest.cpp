#include <gtest/gtest.h>

#include <string>

#include "engine/core/CappedName.h"

namespace {

// Names up to the cap stand as they are; longer ones are cut without splitting a character.
TEST(CappedName, CutsLongNamesAtACharacterBoundaryAndGivesTheirLength) {
    const std::string a119(119, 'a');
    const struct {
        std::string name;
        std::string shown;
    } cases[] = {
        {"", ""},
        {"Gun", "Gun"},
        {std::string(120, 'a'), std::string(120, 'a')},
        {std::string(121, 'a'), std::string(120, 'a') + "\u2026 (121 bytes)"},
        // The two bytes of "é" straddle the cap: both go.
        {a119 + "\u00e9", a119 + "\u2026 (121 bytes)"},
        {a119 + "\u00e9" + std::string(64 * 1024, 'z'), a119 + "\u2026 (65657 bytes)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::CappedName(c.name), c.shown) << c.name.substr(0, 130);
    }
}

}  // namespace
