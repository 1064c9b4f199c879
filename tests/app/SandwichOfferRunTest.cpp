#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "persistence/records/ShopSaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"
#include "tests/support/IslandStory.h"

namespace sandwich_offer_run {

using app_test::ClockOffsetTo;
using app_test::PastGaragePlayer;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::PrintToString;

const std::filesystem::path kLadderScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/SandwichLadder.input";
const std::filesystem::path kMoveScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/SandwichMove.input";
constexpr long long kWednesdayNoon = 1'799'236'800;        // 2027-01-06 12:00 UTC
constexpr long long kSaturdayWindowStart = 1'799'452'860;  // 2027-01-09 00:01 UTC
constexpr const char* kFirstStep = "com.dunmarrow.game.sandwich_gold_key_01";
// The first two steps are in view at the top of the list.
constexpr const char* kLadderOnFirstStep =
    "sandwich ladder Sandwich_ExpeditionGoldKey on step 1 of 14 at 0";
constexpr const char* kSecondStepBehindTheReward =
    "sandwich ladder Sandwich_ExpeditionGoldKey on step 2 of 14 at 0, reward shown";
constexpr const char* kLadderOnSecondStep =
    "sandwich ladder Sandwich_ExpeditionGoldKey on step 2 of 14 at 0";

int Opened(const RunResult& run, const std::string& dialog) {
    return static_cast<int>(
        std::count(run.fight.begin(), run.fight.end(), "dialog: " + dialog + " opened"));
}

// Where the line is among the run's lines; their count when it is not.
std::size_t Line(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

int Bought(const game::ShopSaveData& shop, const std::string& id) {
    const auto found =
        std::find_if(shop.purchases.begin(), shop.purchases.end(),
                     [&id](const game::ShopPurchaseInfo& entry) { return entry.guid == id; });
    return found != shop.purchases.end() ? found->purchaseCount : 0;
}

bool Started(const game::ShopSaveData& shop, const std::string& id) {
    return std::any_of(
        shop.limitedOffers.begin(), shop.limitedOffers.end(),
        [&id](const game::ShopLimitedOfferInfo& entry) { return entry.uniqueId == id; });
}

// Wednesday noon, expeditions unlocked: the first move shows the gold-key ladder a second
// later; its first step is bought (the receipt checked by the server) and granted through the
// reward dialog, which closes by itself once the key has dropped into the backpack, leaving the
// ladder open on the second step. After a reboot in the same window the step stays bought and
// nothing shows by itself. Saturday's window moves one place on in the rotation, to the
// enhancer (the shipped camp unlocks it from the start), every ladder started over.
TEST(SandwichOfferRun, TheFirstMoveShowsTheLadderOncePerWindowAndAStepIsBought) {
    SaveFolder save;
    save.StoreRecord(PastGaragePlayer());

    const RunResult run =
        RunAshcamp(save, 700, {}, kLadderScript, {}, ClockOffsetTo(kWednesdayNoon));

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(run.log, Not(HasSubstr("tap: no active UI element"))) << run.log;
    EXPECT_EQ(Opened(run, "SandwichOfferDialog"), 1) << run.log;
    EXPECT_EQ(Opened(run, "RewardDialog"), 1) << run.log;
    const std::size_t onFirst = Line(run.shop, kLadderOnFirstStep);
    const std::size_t behindReward = Line(run.shop, kSecondStepBehindTheReward);
    ASSERT_LT(behindReward, run.shop.size()) << PrintToString(run.shop);
    EXPECT_LT(onFirst, behindReward) << PrintToString(run.shop);
    EXPECT_EQ(run.shop.back(), kLadderOnSecondStep) << "the reward gone, the ladder stays open";
    EXPECT_THAT(run.loot, Contains(HasSubstr("currency_key_gold 1 from"))) << run.log;
    const auto shop = save.StoredRecord<game::ShopSaveData>();
    EXPECT_EQ(Bought(shop, kFirstStep), 1);
    EXPECT_TRUE(Started(shop, kFirstStep));
    EXPECT_EQ(shop.sandwichOfferData.lastOfferTypeOrderIndex, 0);
    EXPECT_TRUE(shop.sandwichOfferData.scrollFromBottomToTopShown);

    const RunResult again =
        RunAshcamp(save, 300, {}, kMoveScript, {}, ClockOffsetTo(kWednesdayNoon));

    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_EQ(Opened(again, "SandwichOfferDialog"), 0) << again.log;
    EXPECT_EQ(Bought(save.StoredRecord<game::ShopSaveData>(), kFirstStep), 1);

    const RunResult saturday =
        RunAshcamp(save, 300, {}, kMoveScript, {}, ClockOffsetTo(kSaturdayWindowStart));

    ASSERT_EQ(saturday.exitCode, 0) << saturday.log;
    EXPECT_EQ(Opened(saturday, "SandwichOfferDialog"), 1) << "a new window, a new ladder";
    EXPECT_THAT(saturday.shop,
                Contains(HasSubstr("sandwich ladder Sandwich_Enhancer_V2 on step 1 of")))
        << PrintToString(saturday.shop);
    const auto fresh = save.StoredRecord<game::ShopSaveData>();
    EXPECT_EQ(Bought(fresh, kFirstStep), 0);
    EXPECT_EQ(fresh.sandwichOfferData.lastOfferTypeOrderIndex, 1);
}

// On the island, as in the camp, the first move on a day the window runs shows the ladder: the
// island places the reward dialog its layout asks for, so the run logs no error.
TEST(SandwichOfferRun, TheFirstMoveOnTheIslandShowsTheLadderWithoutAnError) {
    SaveFolder save;
    save.StoreRecord(island_story::PlayerAtTheIsland(true));

    const RunResult run = RunAshcamp(save, 300, {}, kMoveScript, {}, ClockOffsetTo(kWednesdayNoon));

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.errors.empty()) << run.log;
    EXPECT_EQ(Opened(run, "SandwichOfferDialog"), 1) << run.log;
}

}  // namespace sandwich_offer_run
