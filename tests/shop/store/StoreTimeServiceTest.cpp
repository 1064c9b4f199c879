/*
 * Checks the store's reset times against a fixed clock, saved purchases and texts that show their
 * values. The fixture sets the clock and builds the service over it; a test writes a purchase into
 * the save record through Bought and then asks the service for the time left, as seconds or as
 * text, and whether the purchase is still waiting. The expected values are worked by hand from
 * Wednesday 03:00 on the Monday grid, so moving the anchor or the starting time changes them.
 */
#include <gtest/gtest.h>

#include <string>

#include "persistence/records/ShopSaveData.h"
#include "shop/store/StoreTimeService.h"
#include "support/FakeLocalization.h"
#include "support/FakeSaveDataService.h"
#include "tests/shop/store/StoreRig.h"

namespace game::store_test::time_test {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::int64_t kAnchor = 1'772'409'600;  // a Monday, 00:00 UTC
constexpr const char* kSupplyCrate = "supply_crate_reward";

// English units and a "RESETS_IN" text that shows its value.
class ResetTexts final : public test_support::FakeLocalization {
public:
    ResetTexts() {
        texts = {{"DAY_SHORT", "d"},
                 {"HOUR_SHORT", "h"},
                 {"MINUTE_SHORT", "m"},
                 {"SECOND_SHORT", "s"},
                 {"RESETS_IN", "Resets in {1}"}};
    }
    // The base call finds the text by its key, and the fill then puts the time into its {1} slot,
    // so a test sees the wording and the value in one string.
    std::string GetLocalizedString(const std::string& key, const TextValues& values) override {
        std::string text = FakeLocalization::GetLocalizedString(key, values);
        FillTextValues(text, values);
        return text;
    }
};

// The store's reset times on Wednesday at 03:00, the grid running from a Monday at midnight.
class StoreTime : public ::testing::Test {
protected:
    StoreTime() {
        clock.anchor = kAnchor;
        // Two days and three hours past the anchor leave 21 hours of the day, and 7 days less 2
        // days 3 hours, which is 4 days 21 hours, of the week.
        clock.now = engine::DateTime::FromUnixSeconds(kAnchor + 2 * kDay + 3 * kHour);
    }
    void Bought(std::int64_t at) {
        saves.LoadData<ShopSaveData>()->AddSoftPurchase(kSupplyCrate, at, 1, false);
    }
    std::int64_t Now() const { return clock.now.ToUnixSeconds(); }

    GridClock clock;
    test_support::FakeSaveDataService saves;
    ResetTexts texts;
    // Built from the three members above, so it has to stay declared after them.
    StoreTimeService time{clock, saves, texts};
};

TEST_F(StoreTime, TheResetsRunToTheNextDayAndWeekBoundary) {
    EXPECT_EQ(time.GetDailyResetTimeLeft().TotalSeconds(), 21 * kHour);
    EXPECT_EQ(time.GetWeeklyResetTimeLeft().TotalSeconds(), 4 * kDay + 21 * kHour);
}

TEST_F(StoreTime, AnItemNeverBoughtHasNoResetTime) {
    EXPECT_EQ(time.GetRemainingTimeForPurchase(kSupplyCrate, 1), 0);
    EXPECT_EQ(time.GetRemainingTimeString(kSupplyCrate, 1, engine::Color::red), "");
    EXPECT_FALSE(time.PurchaseTimeIsNotReset(kSupplyCrate, 1));
}

// The time left is the next boundary's, whenever the item was bought; whether it is reset
// depends on a boundary having passed since the purchase.
TEST_F(StoreTime, ABoughtItemWaitsForTheNextBoundaryOfItsPeriod) {
    struct Case {
        const char* name;
        std::int64_t boughtBefore;
        int resetInDays;
        std::int32_t secondsLeft;
        bool notReset;
    };
    const Case cases[] = {
        {"an hour ago, daily", kHour, 1, 21 * kHour, true},
        {"yesterday, daily", kDay, 1, 21 * kHour, false},
        {"ten days ago, daily", 10 * kDay, 1, 21 * kHour, false},
        {"yesterday, weekly", kDay, 7, 4 * kDay + 21 * kHour, true},
        {"last week, weekly", 7 * kDay, 7, 4 * kDay + 21 * kHour, false},
    };
    for (const Case& c : cases) {
        // Drops the purchase of the case before, so that each row is judged on one purchase alone.
        saves.DeleteData<ShopSaveData>();
        Bought(Now() - c.boughtBefore);
        EXPECT_EQ(time.GetRemainingTimeForPurchase(kSupplyCrate, c.resetInDays), c.secondsLeft)
            << c.name;
        EXPECT_EQ(time.PurchaseTimeIsNotReset(kSupplyCrate, c.resetInDays), c.notReset) << c.name;
    }
}

TEST_F(StoreTime, TheResetTextIsColouredUnlessTheColourIsAllZero) {
    Bought(Now() - kHour);
    // 03:00 plus 16 h 25 min is 19:25, which leaves 4 h 35 min to midnight; the purchase at 02:00
    // still falls on the same day.
    clock.now = engine::DateTime::FromUnixSeconds(Now() + 16 * kHour + 25 * 60);
    EXPECT_EQ(time.GetRemainingTimeString(kSupplyCrate, 1, engine::Color()), "Resets in 4h 35m");
    EXPECT_EQ(time.GetRemainingTimeString(kSupplyCrate, 1, engine::Color::red),
              "Resets in <color=#FF0000>4h 35m</color>");
    // Black with full alpha is not all zero, so it still gets its colour tag.
    EXPECT_EQ(time.GetRemainingTimeString(kSupplyCrate, 1, engine::Color(0, 0, 0, 1)),
              "Resets in <color=#000000>4h 35m</color>");
}

}  // namespace game::store_test::time_test
