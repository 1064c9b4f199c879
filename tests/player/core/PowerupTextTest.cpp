#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/contracts/ui/UIManagerProvider.h"
#include "player/core/PlayerStats.h"
#include "tests/player/behaviour/PlayerRig.h"
#include "ui/world/FloatingPowerInfo.h"

namespace game::core_test {
namespace {

// A pickup floats its text over the player of the scene through the scene's world dialog.
class PowerupTextTest : public player_test::PlayerFixture {
protected:
    PowerupTextTest() {
        configs.service.Load();
        uiManagerProvider.UIManager = &ui;
    }
    std::vector<std::string> ShownTexts() {
        std::vector<std::string> texts;
        for (FloatingPowerInfo* info : Shown<FloatingPowerInfo>()) {
            texts.push_back(info->Text());
        }
        return texts;
    }

    FakePerks perks;
    UIManagerProvider uiManagerProvider;
    PlayerStats stats{configs.service,   scenes,   perks,
                      uiManagerProvider, trinkets, configs.diagnosis};
};

TEST_F(PowerupTextTest, EachPickedPowerupShowsItsTextOverThePlayer) {
    stats.PickupPowerup(true, false);
    EXPECT_TRUE(ShownTexts().empty());  // no player, no text, yet the power-up runs
    EXPECT_EQ(stats.GetDamagePowerupMultiplier(), 1.5F);

    MakePlayer();
    stats.PickupPowerup(true, true);
    EXPECT_THAT(ShownTexts(),
                ::testing::UnorderedElementsAre("DAMAGE_POWER_UP_INFO", "SPEED_POWER_UP_INFO"));
}

}  // namespace
}  // namespace game::core_test
