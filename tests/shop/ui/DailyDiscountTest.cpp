#include <gtest/gtest.h>

#include <vector>

#include "shop/ui/daily/ShopButtonDaily.h"

namespace game {
namespace {

// The deals' prices with the default balance, and the rounding of a half to the even whole.
TEST(DailyDiscount, ThePriceLessItsDiscountRoundsHalvesToEven) {
    struct Case {
        int discount;
        int price;
        int amount;
    };
    for (const Case& c : std::vector<Case>{{0, 10000, 0},
                                           {20, 10000, 2000},
                                           {60, 10000, 6000},
                                           {20, 120, 24},
                                           {20, 360, 72},
                                           {50, 5, 2},
                                           {50, 7, 4},
                                           {100, 288, 288}}) {
        EXPECT_EQ(DailyDiscountAmount(c.discount, c.price), c.amount)
            << c.discount << " % of " << c.price;
    }
}

}  // namespace
}  // namespace game
