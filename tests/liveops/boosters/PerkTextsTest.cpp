/*
 * Runs one table of stats through the three perk text functions, checking the name key, the
 * description key and the formatted value together.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/records/PlayerBonusDatabase.h"
#include "liveops/boosters/PerkTexts.h"

namespace game {
namespace {

struct TextCase {
    int stat;
    float amount;
    const char* name;
    const char* info;
    const char* value;
};

class PerkTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(PerkTexts, EachStatReadsItsNameDescriptionAndValue) {
    const TextCase& c = GetParam();
    const auto stat = static_cast<PlayerStatTypeId>(c.stat);
    EXPECT_EQ(perk_texts::NameKey(stat), c.name);
    EXPECT_EQ(perk_texts::InfoKey(stat), c.info);
    EXPECT_EQ(perk_texts::Value(SingleBoostData{stat, c.amount}), c.value);
}

// The stat decides the format: 5.7 is cut to +5 rather than rounded, a cooldown gets a minus sign
// and seconds, and fractions become percentages, so 0.05 reads +5% and 5.0 reads +500%. Stats 7,
// 18 and 99 have no texts and must give the fallback keys and ERROR.
INSTANTIATE_TEST_SUITE_P(
    Stats, PerkTexts,
    ::testing::Values(
        TextCase{4, 5.7F, "POWER", "BOOST_ATK", "+5"},
        TextCase{0, 10.0F, "BETTER_LOOT", "BOOST_ITEM_FIND", "+10"},
        TextCase{14, 2.5F, "THRILL_OF_ACTION", "BOOST_KILLS_REDUCE_COOLDOWN_OF_ULTIMATE", "-2.5s"},
        TextCase{3, 0.05F, "NIMBLE_FEET", "BOOST_MOVEMENT_SPEED", "+5%"},
        TextCase{15, 0.25F, "CRITICAL_DAMAGE", "BOOST_CRITICAL_DAMAGE_TO_ZOMBIES", "+25%"},
        TextCase{17, 5.0F, "GENEROUS_ZOMBIES", "BOOST_CHANCE_ZOMBIES_DROP_GEMS", "+500%"},
        TextCase{7, 3.0F, "UNNAMED", "NO_INFO", "ERROR"},
        TextCase{18, 3.0F, "UNNAMED", "NO_INFO", "ERROR"},
        TextCase{99, 3.0F, "UNNAMED", "NO_INFO", "ERROR"}));

}  // namespace
}  // namespace game
