#include <gtest/gtest.h>

#include <string>

#include "tests/player/combat/UltimateFixture.h"

namespace game {
namespace {

using ultimate_test::UltimateFixture;

class UltimateClock : public UltimateFixture {};

// One use registered as a throw registers it, under the worn cooldown bonus and the chance to
// skip the cooldown.
TEST_F(UltimateClock, AUseIsFollowedByTheConfiguredCooldownUnlessTheIgnoreChanceWins) {
    struct Case {
        const char* name;
        int cooldownDecrease;
        float ignoreChance;
        float cooldownLeft;
    };
    const Case cases[] = {
        {"no bonus", 0, 0.0F, 20.0F},
        {"25 % shorter", 25, 0.0F, 15.0F},
        {"cooldown always ignored", 0, 1.0F, 0.0F},
    };
    GreatValues().ultimateCooldownPercentDecrease = 0;
    PlayerWith(grenade, GreatWith(*grenade, EquipmentBonus::UltimateCooldownDecrease));
    Frame();
    EXPECT_EQ(CooldownLeft(), 0.0F) << "ready at once";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GreatValues().ultimateCooldownPercentDecrease = c.cooldownDecrease;
        core.stats.stats[PlayerStatTypeId::IgnoreUltimateCooldown] = c.ignoreChance;
        Ultimate().RegisterUltimateUsed(0.0F, 0.0F);
        EXPECT_NEAR(CooldownLeft(), c.cooldownLeft, 1e-3F);
        RunFor(c.cooldownLeft - 0.1F);
        EXPECT_EQ(CooldownLeft() > 0.0F, c.cooldownLeft > 0.0F);
        RunFor(0.2F);
        EXPECT_EQ(CooldownLeft(), 0.0F);
    }
}

// Kills shorten the running cooldown by the stat, but not while a grenade is armed; a newly
// worn ultimate starts over with its full cooldown.
TEST_F(UltimateClock,
       KillsShortenTheCooldownOnlyWhileNothingIsArmedAndAChangeOfUltimateRestartsIt) {
    core.stats.stats[PlayerStatTypeId::KillDecreaseCooldown] = 3.0F;
    PlayerWith(grenade);
    Frame();
    Ultimate().RegisterUltimateUsed(0.0F, 0.0F);
    enemyDeaths.died.Raise();
    EXPECT_NEAR(CooldownLeft(), 17.0F, 1e-3F);

    Ultimate().UltimateButtonClick();
    ASSERT_TRUE(Ultimate().UltimateWeaponActivated());
    enemyDeaths.died.Raise();
    EXPECT_NEAR(CooldownLeft(), 17.0F, 1e-3F) << "armed: the kill does not count";

    Ultimate().UltimateButtonClick();
    ASSERT_FALSE(Ultimate().UltimateWeaponActivated()) << "a second click disarms the grenade";
    for (int kill = 0; kill < 7; ++kill) {
        enemyDeaths.died.Raise();
    }
    EXPECT_EQ(CooldownLeft(), 0.0F) << "the cooldown may run below zero; the time left does not";

    core.equipment.equipped.Raise(ItemType::Weapon);
    EXPECT_EQ(CooldownLeft(), 0.0F) << "only an ultimate restarts it";
    Wear(adrenaline);
    EXPECT_NEAR(CooldownLeft(), 20.0F, 1e-3F);
    EXPECT_EQ(&Action(), Ultimate().GetUltimateAction(adrenaline.get()));
}

// In a hub out of combat a click does nothing; without an ultimate, or with one of a kind no
// action serves, nothing arms and nothing stops the weapon.
TEST_F(UltimateClock, ClicksArmNothingInAHubOutOfCombatOrWithoutAnUltimateOfAKnownKind) {
    mapType.SetMapType(MapType::CampHub);
    PlayerWith(grenade);
    Frame();
    Ultimate().UltimateButtonClick();
    EXPECT_FALSE(Ultimate().UltimateWeaponActivated());
    mapType.SetMapType(MapType::Expedition);
    Ultimate().UltimateButtonClick();
    EXPECT_TRUE(Ultimate().UltimateWeaponActivated());

    Wear(std::make_shared<UltimateWeaponConfig>());
    EXPECT_EQ(Ultimate().GetCurrentUltimateAction(), nullptr);
    Ultimate().UltimateButtonClick();
    EXPECT_FALSE(Ultimate().UltimateWeaponActivated());
    EXPECT_FALSE(Ultimate().ShouldStopNormalCombat());
    EXPECT_EQ(Ultimate().GetCurrentSprite(), "");
    EXPECT_EQ(Ultimate().GetUltimateWeaponCooldown(), 20.0F);
}

}  // namespace
}  // namespace game
