/*
 * Checks the static text helpers of StatisticsInfoWidget: how a bonus fraction or a stat value
 * becomes row text, and which key labels a bonus for a given weapon config.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/records/EquipmentConfigs.h"
#include "items/inventory/StatisticsInfoWidget.h"

namespace game::testing {
namespace {

TEST(StatisticsInfoWidgetRows, NoBonusReadsAsADashAndArmorAsItsWholePart) {
    EXPECT_EQ(StatisticsInfoWidget::IncreaseText(0.0F), "-");
    // The input is a fraction, not a percentage: 0.125 times 100 gives the 12.5 shown.
    EXPECT_EQ(StatisticsInfoWidget::IncreaseText(0.125F), "+12.5%");
    // The fraction is cut off, not rounded; rounding 12.7 would give +13.
    EXPECT_EQ(StatisticsInfoWidget::WholeStatText(12.7F), "+12");
    EXPECT_EQ(StatisticsInfoWidget::WholeStatText(0.0F), "-");
    EXPECT_EQ(StatisticsInfoWidget::StatText(3.0F), "+3");
}

TEST(StatisticsInfoWidgetRows, TheCrossbowsFireRateHasItsOwnLabel) {
    EquipmentConfig crossbow;
    crossbow.Id = "b75138e6-1662-44b4-930f-3e304e68ab58";
    EquipmentConfig pistol;
    pistol.Id = "80b66b6c-018a-4360-8d91-4834701c8ed4";
    struct Case {
        EquipmentBonus bonus;
        const EquipmentConfig* config;
        std::string key;
    };
    // Both configs set nothing but Id, so the crossbow's own label has to come from its id. The
    // last case passes a null config, so the lookup has to cope without a weapon.
    for (const Case& c :
         {Case{EquipmentBonus::FireRateIncrease, &crossbow, "EQUIPMENT_BONUS_FIRE_RATE_CROSSBOW"},
          Case{EquipmentBonus::FireRateIncrease, &pistol, "EQUIPMENT_BONUS_FIRE_RATE"},
          Case{EquipmentBonus::IncreasePlacedExplosiveDamage, &pistol,
               "EQUIPMENT_BONUS_EXPLOSION_DAMAGE"},
          Case{EquipmentBonus::None, &pistol, ""},
          Case{static_cast<EquipmentBonus>(99), nullptr, ""}}) {
        EXPECT_EQ(StatisticsInfoWidget::GetEquipmentBonusLabel(c.bonus, c.config), c.key);
    }
}

}  // namespace
}  // namespace game::testing
