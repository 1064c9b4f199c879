#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ShopSaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace pack_pages_run {

using app_test::Held;
using app_test::PastGaragePlayer;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::Not;

const std::filesystem::path kBuyScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/PackPages.input";
const std::filesystem::path kLookScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/PackPagesAgain.input";
constexpr const char* kExpeditionPack = "com.dunmarrow.game.expedition.vacation_district";
constexpr const char* kScrapPack = "com.dunmarrow.game.weekly.scrap";
constexpr const char* kAllWeekly =
    "WeeklyOffersGroup pages ScrapOfferPack, GreatEquipmentOfferPack, PerkBoosterOfferPack on ";
constexpr const char* kWithoutScrap =
    "WeeklyOffersGroup pages GreatEquipmentOfferPack, PerkBoosterOfferPack on 0";

// The built-in server's clock offset that puts a run on the coming Tuesday at 10:00 UTC of the
// runs' shifted clock, `weeks` later: well inside a week of the weekly resets, which start on
// Mondays, and outside the sandwich ladder's windows, whose card would move the Special page's
// packs away from the swipe.
long long TuesdayOffset(int weeks) {
    const long long now = app_test::ShiftedNow();
    const long long weekday = (now / 86'400 + 3) % 7;  // 1970-01-01 was a Thursday
    long long offset = (1 - weekday) * 86'400 + 10 * 3600 - now % 86'400;
    if (offset < 0) {
        offset += 7 * 86'400LL;
    }
    return offset + weeks * 7 * 86'400LL;
}

int Count(const game::ShopSaveData& shop, const std::string& id) {
    auto copy = shop;
    const game::ShopPurchaseInfo* record = copy.FindPurchase(id);
    return record != nullptr ? record->purchaseCount : 0;
}

// A camp player with the first zone reached buys the shop's expedition pack (its receipt
// checked by the local server): the items arrive, the page hides, the group with it. On the
// Special page the weekly packs page by arrow and by swipe; the scrap pack bought twice leaves
// the page. After a reboot both stay away; a week later the scrap pack is back.
TEST(PackPagesRun, BoughtPacksLeaveTheirPagesAndTheWeeklyOneComesBackAWeekLater) {
    SaveFolder save;
    save.StoreRecord(PastGaragePlayer());
    const long long clock = TuesdayOffset(0);

    const RunResult first = RunAshcamp(save, 1000, {}, kBuyScript, {}, clock);
    ASSERT_EQ(first.exitCode, 0) << first.log;
    EXPECT_EQ(first.taps.size(), 7U) << first.log;
    EXPECT_THAT(first.packs,
                Contains(std::string("ExpeditionPacksGroup pages ") + kExpeditionPack + " on 0"));
    EXPECT_THAT(first.packs, Contains("ExpeditionPacksGroup hidden"));
    EXPECT_THAT(first.loot, Contains("Metal 500 from shop_expedition_vacation_district_offer"));
    EXPECT_THAT(first.loot,
                Contains("currency_coins 5000 from shop_expedition_vacation_district_offer"));
    // The arrow, then the swipe to the right.
    const auto on = [&first](int page) {
        return std::find(first.packs.begin(), first.packs.end(),
                         kAllWeekly + std::to_string(page)) -
               first.packs.begin();
    };
    EXPECT_LT(on(0), on(1));
    EXPECT_THAT(std::vector<std::string>(first.packs.begin() + on(1), first.packs.end()),
                Contains(kAllWeekly + std::string("0")));
    EXPECT_THAT(first.packs, Contains(kWithoutScrap));

    const auto shop = save.StoredRecord<game::ShopSaveData>();
    EXPECT_EQ(Count(shop, kExpeditionPack), 1);
    EXPECT_EQ(Count(shop, kScrapPack), 2);
    EXPECT_EQ(Held(save.StoredRecord<game::InventorySaveData>(), "Metal"), 500);

    const RunResult again = RunAshcamp(save, 300, {}, kLookScript, {}, clock);
    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_THAT(again.packs, Contains("ExpeditionPacksGroup hidden"));
    EXPECT_THAT(again.packs, Contains(kWithoutScrap));
    EXPECT_THAT(again.packs, Not(Contains(kAllWeekly + std::string("0"))));

    const RunResult nextWeek = RunAshcamp(save, 300, {}, kLookScript, {}, TuesdayOffset(1));
    ASSERT_EQ(nextWeek.exitCode, 0) << nextWeek.log;
    EXPECT_THAT(nextWeek.packs, Contains("ExpeditionPacksGroup hidden"));
    EXPECT_THAT(nextWeek.packs, Contains(kAllWeekly + std::string("0")));
    EXPECT_EQ(Count(save.StoredRecord<game::ShopSaveData>(), kScrapPack), 0);
    EXPECT_EQ(Count(save.StoredRecord<game::ShopSaveData>(), kExpeditionPack), 1);
}

}  // namespace pack_pages_run
