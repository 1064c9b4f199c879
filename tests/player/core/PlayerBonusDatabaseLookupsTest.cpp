/*
 * Checks the bonus_lookups functions, which take a stat or a PlayerBonusDatabase and return text
 * keys, major booster positions, icons and frames. The database is filled in step by step, so
 * later expectations rely on the assignments above them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/core/PlayerBonusDatabaseLookups.h"
#include "tests/player/core/PerkLevels.h"

namespace game {
namespace {

using Stat = PlayerStatTypeId;

// The cast of -1 covers a value outside the named stats, which must get the fallback key and not
// read out of bounds.
TEST(PlayerBonusDatabaseLookups, TextKeysFollowTheStatTableAndAnythingElseHasNoInfo) {
    struct Case {
        Stat stat;
        const char* key;
    };
    const std::vector<Case> cases = {
        {Stat::ItemFind, "BOOST_ITEM_FIND"},
        {Stat::HP, "BOOST_HP"},
        {Stat::None, "NO_INFO"},
        {Stat::KillCoins, "BOOST_ZOMBIES_DROP"},
        {Stat::KillDropsGems, "BOOST_CHANCE_ZOMBIES_DROP_GEMS"},
        {Stat::DamageAddition, "NO_INFO"},
        {Stat::RicochetChance, "NO_INFO"},
        {static_cast<Stat>(-1), "NO_INFO"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bonus_lookups::GetName(c.stat), c.key) << static_cast<int>(c.stat);
    }
}

TEST(PlayerBonusDatabaseLookups, MajorLevelsAreCountedAndFoundAndIconsFallBackToTheFirst) {
    PlayerBonusDatabase database;
    database.levels = {
        core_test::PerkLevel(Stat::ATK, 1.0F, Stat::HP, 5.0F),
        core_test::PerkLevel(Stat::ATK, 1.0F, Stat::None, 0.0F),
        core_test::PerkLevel(Stat::ATK, 1.0F, Stat::Armor, 2.0F),
    };
    // The result counts the levels with a major boost before the given one. Levels 0 and 2 have
    // one, so asking at 0 gives 0, at 2 gives 1, and at 9, past the end, gives both.
    EXPECT_EQ(bonus_lookups::GetMajorBoosterIndex(database, 0), 0);
    EXPECT_EQ(bonus_lookups::GetMajorBoosterIndex(database, 2), 1);
    EXPECT_EQ(bonus_lookups::GetMajorBoosterIndex(database, 9), 2);
    // From level 1 the search skips the level without a major and lands on 2; starting past the
    // last level gives -1.
    EXPECT_EQ(bonus_lookups::GetNextAvailableMajorBoosterIndex(database, 1), 2);
    EXPECT_EQ(bonus_lookups::GetNextAvailableMajorBoosterIndex(database, 3), -1);

    // With no sprites there is no first entry to fall back on, hence null.
    EXPECT_EQ(bonus_lookups::GetIcon(database, Stat::ATK), nullptr);
    database.playerBonusSprites = {{Stat::HP, "hp_on", "hp_off"}, {Stat::ATK, "atk_on", "atk_off"}};
    EXPECT_EQ(bonus_lookups::GetIcon(database, Stat::ATK)->purchased, "atk_on");
    EXPECT_EQ(bonus_lookups::GetIcon(database, Stat::CritRate)->purchased, "hp_on");

    database.purchasedMinorBoostFrame = "minor_on";
    database.unpurchasedMajorBoostFrame = "major_off";
    EXPECT_EQ(bonus_lookups::GetFrames(database, true).first, "minor_on");
    EXPECT_EQ(bonus_lookups::GetFrames(database, false).second, "major_off");
}

}  // namespace
}  // namespace game
