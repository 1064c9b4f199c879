/*
 * Runs the app against a stored camp save to check when the garage pack's dialog opens, what
 * buying it grants and what remains in the shop record. Each test prepares the save, runs a script
 * that closes the garage, then starts again on the same folder, so the second run depends on the
 * purchase or the limited run that the first one stored. The helpers search the shop record and
 * count dialog openings in the run's output.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/GarageSaveData.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ShopSaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace limited_offer_run {

using app_test::PastGaragePlayer;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

const std::filesystem::path kBuyScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/GarageOffer.input";
const std::filesystem::path kCloseScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/GarageClose.input";
constexpr const char* kCampUpgrade = "490f30de-1e40-46a2-b098-e65896bf2a96";
constexpr const char* kGarageProduct = "com.dunmarrow.game.garage_offer";
// 48 hours is 172800 seconds.
constexpr long long kGarageRunSeconds = 48LL * 3600;

// The pointer refers to an element inside the given record, so the caller must keep that record in
// a named variable while using it. An id with no purchase gives null.
const game::ShopPurchaseInfo* Purchase(const game::ShopSaveData& shop, const std::string& id) {
    const auto found =
        std::find_if(shop.purchases.begin(), shop.purchases.end(),
                     [&id](const game::ShopPurchaseInfo& entry) { return entry.guid == id; });
    return found != shop.purchases.end() ? &*found : nullptr;
}

bool HasLimitedRun(const game::ShopSaveData& shop, const std::string& id) {
    return std::any_of(
        shop.limitedOffers.begin(), shop.limitedOffers.end(),
        [&id](const game::ShopLimitedOfferInfo& entry) { return entry.uniqueId == id; });
}

// Compares whole entries, so counting GarageDialog does not also count GarageOfferDialog.
int Opened(const RunResult& run, const std::string& dialog) {
    return static_cast<int>(
        std::count(run.fight.begin(), run.fight.end(), "dialog: " + dialog + " opened"));
}

// The stored level counts from zero, so 1 is the truck's second level. No inventory is stored,
// which lets the tests compare held amounts directly with what the pack grants.
void StoreCampWithTruckAtSecondLevel(const SaveFolder& save) {
    game::GameSaveDataV2 player = PastGaragePlayer();
    player.mapsData[game::MapType::CampHub].completedObjectives.emplace_back(kCampUpgrade);
    save.StoreRecord(player);
    game::GarageSaveData garage;
    garage.carCurrentLevel = 1;
    save.StoreRecord(garage);
}

// Closing the garage with the truck at its second level brings the garage pack up 1.5 s later,
// its countdown running; the pack bought (the receipt checked by the server) is granted with
// the garage offer's source and closes the dialog. After a restart the pack, its purchase and
// the run are kept and closing the garage again shows nothing.
TEST(LimitedOfferRun, TheGaragePackShowsAfterTheGarageClosesAndIsBoughtOnce) {
    SaveFolder save;
    StoreCampWithTruckAtSecondLevel(save);

    const RunResult run = RunAshcamp(save, 600, {}, kBuyScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    // A tap that finds no element is logged while the run goes on, so the exit code alone would
    // not reveal a purchase step that was missed.
    EXPECT_THAT(run.log, Not(HasSubstr("tap: no active UI element"))) << run.log;
    EXPECT_EQ(Opened(run, "GarageOfferDialog"), 1) << run.log;
    // The countdown has already lost a moment of its 48 hours when it is logged, so it reads 1 day
    // 23h and not 2 days.
    EXPECT_THAT(run.shop, Contains(HasSubstr("GarageOfferDialog open, 1 day 23h"))) << run.log;
    EXPECT_THAT(run.loot, Contains("Metal 600 from shop_garage_offer")) << run.log;
    EXPECT_THAT(run.loot, Contains("Piston 20 from shop_garage_offer")) << run.log;
    EXPECT_THAT(run.shop, Contains("GarageOfferDialog closed")) << run.log;

    const auto shop = save.StoredRecord<game::ShopSaveData>();
    const game::ShopPurchaseInfo* bought = Purchase(shop, kGarageProduct);
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->purchaseCount, 1);
    EXPECT_TRUE(HasLimitedRun(shop, kGarageProduct));
    EXPECT_EQ(app_test::Held(save.StoredRecord<game::InventorySaveData>(), "Piston"), 20);

    const RunResult again = RunAshcamp(save, 450, {}, kCloseScript);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    // Shows that the script really reached the garage; without this, the zero count for the offer
    // would also hold if the garage had never opened.
    EXPECT_EQ(Opened(again, "GarageDialog"), 1) << again.log;
    EXPECT_EQ(Opened(again, "GarageOfferDialog"), 0) << again.log;
    const auto kept = save.StoredRecord<game::ShopSaveData>();
    ASSERT_NE(Purchase(kept, kGarageProduct), nullptr);
    EXPECT_EQ(Purchase(kept, kGarageProduct)->purchaseCount, 1);
    // Still 20 and not 40, so the restart did not grant the pack a second time.
    EXPECT_EQ(app_test::Held(save.StoredRecord<game::InventorySaveData>(), "Piston"), 20);
}

// A run started on an earlier day that has passed since: the pack is not displayed, so closing
// the garage brings nothing up, and its record stays.
TEST(LimitedOfferRun, ARunThatHasEndedShowsNothingWhenTheGarageCloses) {
    SaveFolder save;
    StoreCampWithTruckAtSecondLevel(save);
    // This run makes the app itself start the limited run and store it; the assertions after it
    // make sure there is a run to expire.
    const RunResult first = RunAshcamp(save, 450, {}, kCloseScript);
    ASSERT_EQ(first.exitCode, 0) << first.log;
    ASSERT_EQ(Opened(first, "GarageOfferDialog"), 1) << first.log;
    ASSERT_TRUE(HasLimitedRun(save.StoredRecord<game::ShopSaveData>(), kGarageProduct));

    // The last argument moves the clock ahead by 172800 + 60 = 172860 seconds. The extra minute
    // carries it past the end of a run that began shortly after the first start.
    const RunResult later = RunAshcamp(save, 450, {}, kCloseScript, {}, kGarageRunSeconds + 60);

    ASSERT_EQ(later.exitCode, 0) << later.log;
    EXPECT_EQ(Opened(later, "GarageDialog"), 1) << later.log;
    EXPECT_EQ(Opened(later, "GarageOfferDialog"), 0) << later.log;
    EXPECT_TRUE(HasLimitedRun(save.StoredRecord<game::ShopSaveData>(), kGarageProduct));
}

}  // namespace limited_offer_run
