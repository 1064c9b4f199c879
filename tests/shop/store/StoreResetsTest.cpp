/*
 * Checks when the store's daily and weekly resets run and what each of them renews. The fixture
 * puts the rig's clock on a reset grid and counts both reset events; a test starts the store,
 * moves the clock with Advance and lets Frames tick the update service, which is when a due reset
 * runs. Purchase records written through the rig's save data show what a reset cleared, zeroed or
 * left alone. The last tests call the daily deals step directly, to look at its draws over many
 * days and at its independence from the game's random sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/store/resets/DailyDealsResetAction.h"
#include "tests/shop/store/StoreRig.h"

namespace game::store_test::resets_test {

constexpr std::int64_t kDay = 86'400;
constexpr const char* kGems = "com.dunmarrow.game.gems_1";
// The text does not tell which reset renews a product: the tests expect the daily one for this
// identifier and the weekly one for kEnhancerGoods, though neither carries such a word.
constexpr const char* kBossToken = "com.dunmarrow.game.boss_token";
constexpr const char* kWeeklyScrap = "com.dunmarrow.game.weekly.scrap";
constexpr const char* kEnhancerGoods = "com.dunmarrow.game.enhancer_goods_1";
constexpr const char* kResources1x = "com.dunmarrow.game.daily_resources_1x";

// The store on the reset grid from a Monday at midnight, started one day and nine hours later.
class StoreResets : public ::testing::Test {
protected:
    StoreResets() {
        rig.time.anchor = kAnchor;
        rig.time.now = engine::DateTime::FromUnixSeconds(kAnchor + kDay + 9 * 3600);
        // Subscribed before the store starts, so that the resets run by the start-up itself are
        // counted too.
        rig.store.Reset().OnDailyReset().Subscribe([this] { ++dailyResets; });
        rig.store.Reset().OnWeeklyReset().Subscribe([this] { ++weeklyResets; });
        // The configs are already loaded here, since the rig loads them while it is being
        // constructed.
        const auto scrap = rig.configs.service.Database()->GetAllScrapResources();
        for (const MaterialResourceConfig* material : scrap) {
            scrapKeys.push_back(material->key);
        }
    }

    // Moves only the clock; nothing reacts until Frames ticks the update service.
    void Advance(std::int64_t seconds) {
        rig.time.now = engine::DateTime::FromUnixSeconds(rig.time.now.ToUnixSeconds() + seconds);
    }
    // A few frames of the update service.
    void Frames(int count = 3) {
        for (int i = 0; i < count; ++i) {
            rig.updates.Tick();
        }
    }
    void Record(const std::string& identifier, int count) {
        rig.Shop().AddProductPurchase(identifier, rig.time.now.ToUnixSeconds(), count, false);
    }
    // Tells a removed record (-1) from one that was kept with its count set back (0), a difference
    // the reset tests rely on.
    int Count(const std::string& identifier) {
        const ShopPurchaseInfo* purchase = rig.Shop().FindPurchase(identifier);
        return purchase != nullptr ? purchase->purchaseCount : -1;
    }
    std::set<std::string> EquipmentIds() {
        std::set<std::string> ids;
        for (const auto& entry : rig.configs.service.Database()->equipment) {
            ids.insert(entry.Get()->Id);
        }
        return ids;
    }
    bool Viewed(ShopGroupType group) {
        const auto flag = rig.shopManager.viewed.find(group);
        // A missing flag fails here and also reads as viewed, so a caller expecting false fails as
        // well and the end iterator is never dereferenced.
        EXPECT_NE(flag, rig.shopManager.viewed.end()) << "the group's flag was never set";
        return flag == rig.shopManager.viewed.end() || flag->second;
    }

    static constexpr std::int64_t kAnchor = 1'772'409'600;  // 2026-03-02 00:00 UTC
    StoreRig rig;
    std::vector<std::string> scrapKeys;
    int dailyResets = 0;
    int weeklyResets = 0;
};

TEST_F(StoreResets, ANewPlayerGetsTheDailyAndTheWeeklyResetAtStart) {
    ASSERT_GE(scrapKeys.size(), 4U);
    // The deals should follow this order. The least-owned key sits second, so the 60 discount is
    // expected at index 1 and the other two may have only 0 or 20.
    rig.inventory.preferred = {scrapKeys[2], scrapKeys[0], scrapKeys[3]};
    rig.inventory.leastOwned = scrapKeys[0];

    rig.Initialize();

    EXPECT_EQ(dailyResets, 1);
    EXPECT_EQ(weeklyResets, 1);
    const ShopSaveData& shop = rig.Shop();
    EXPECT_EQ(shop.lastDailyShopResetTime, rig.time.now.ToUnixSeconds());
    EXPECT_EQ(shop.lastWeeklyShopResetTime, rig.time.now.ToUnixSeconds());
    ASSERT_EQ(shop.dailyMaterials.size(), 3U);
    EXPECT_EQ(shop.dailyMaterials[0].key, scrapKeys[2]);
    EXPECT_EQ(shop.dailyMaterials[1].key, scrapKeys[0]);
    EXPECT_EQ(shop.dailyMaterials[1].discount, 60);
    EXPECT_EQ(shop.dailyMaterials[2].key, scrapKeys[3]);
    for (const int other : {0, 2}) {
        EXPECT_TRUE(shop.dailyMaterials[other].discount == 0 ||
                    shop.dailyMaterials[other].discount == 20);
    }
    ASSERT_EQ(shop.dailyEquipment.size(), 2U);
    EXPECT_EQ(shop.dailyEquipment[0].quality, ItemQuality::Fine);
    EXPECT_TRUE(shop.dailyEquipment[1].quality == ItemQuality::Fine ||
                shop.dailyEquipment[1].quality == ItemQuality::Great);
    for (const DailyOfferEquipmentData& deal : shop.dailyEquipment) {
        EXPECT_TRUE(EquipmentIds().contains(deal.key.value_or(""))) << deal.key.value_or("");
    }
    EXPECT_FALSE(Viewed(ShopGroupType::EnhancerPacks));
    EXPECT_FALSE(Viewed(ShopGroupType::WeeklyOffers));
    EXPECT_TRUE(rig.saves.documents.contains(ShopSaveData::Type().Key()));

    // The start-up stamped both resets with Tuesday 09:00, and the next daily boundary is
    // Wednesday 00:00, so further frames find nothing due.
    Frames();
    EXPECT_EQ(dailyResets, 1);
    EXPECT_EQ(weeklyResets, 1);
}

TEST_F(StoreResets, DaysClosedRunOneDailyResetAndTheWeekItsOwnOnce) {
    rig.Initialize();
    const std::int64_t started = rig.time.now.ToUnixSeconds();
    Advance(10 * 3600);  // the same day
    Frames();
    EXPECT_EQ(dailyResets, 1);

    // The clock now reads Friday 19:00 against a stamp of Tuesday 09:00. Three midnights have
    // passed, yet one reset covers them, because the new stamp is the current time and not the
    // first missed boundary.
    Advance(3 * kDay);  // Friday, the same week
    Frames();
    EXPECT_EQ(dailyResets, 2);
    EXPECT_EQ(weeklyResets, 1);
    EXPECT_EQ(rig.Shop().lastDailyShopResetTime, rig.time.now.ToUnixSeconds());
    EXPECT_EQ(rig.Shop().lastWeeklyShopResetTime, started);

    // Friday 19:00 plus ten days is a Monday at 19:00, past the Mondays 7 and 14 days after the
    // anchor. The weekly count still rises by one only.
    Advance(10 * kDay);  // two week boundaries later
    Frames();
    EXPECT_EQ(dailyResets, 3);
    EXPECT_EQ(weeklyResets, 2);
}

// Nothing runs before the store's start-up, whatever the frames.
TEST_F(StoreResets, FramesBeforeTheStartUpResetNothing) {
    // The stored times are still 0, which the clock treats as due, so the zero counts show that
    // the frames do not reach the resets yet.
    Frames();
    EXPECT_EQ(dailyResets, 0);
    EXPECT_EQ(rig.Shop().lastDailyShopResetTime, 0);
}

// A stored time before the epoch, as a damaged or edited record may hold, is due once.
TEST_F(StoreResets, ANegativeResetTimeIsDueOnce) {
    // Not being 0, the value skips the clock's never-reset rule and goes through the grid: the
    // first midnight after -5 is long past, so a reset is due. The stamp then becomes the current
    // time, and the later frames find nothing more.
    rig.Shop().lastDailyShopResetTime = -5;
    rig.Shop().lastWeeklyShopResetTime = -kDay * 400;
    rig.Initialize();
    Frames();
    EXPECT_EQ(dailyResets, 1);
    EXPECT_EQ(weeklyResets, 1);
    EXPECT_EQ(rig.Shop().lastDailyShopResetTime, rig.time.now.ToUnixSeconds());
}

TEST_F(StoreResets, TheDailyResetRenewsTheDealsBossTokenAndResourcesPackOnly) {
    rig.Initialize();
    // Recorded after the start-up, whose own daily and weekly resets would otherwise have dealt
    // with these records already.
    Record("daily_material_1", 1);
    Record("daily_equipment_2", 1);
    Record(kGems, 2);
    Record(kBossToken, 1);
    Record(kResources1x, 1);
    Record(kWeeklyScrap, 2);
    rig.Shop().AddLimitedOffer(kBossToken, rig.time.now.ToUnixSeconds() + 3600);
    // Emptied so that the three materials found later can come only from the second daily reset.
    rig.Shop().dailyMaterials.clear();

    Advance(kDay);
    Frames();

    ASSERT_EQ(dailyResets, 2);
    ASSERT_EQ(weeklyResets, 1);
    EXPECT_EQ(rig.Shop().FindPurchase("daily_material_1"), nullptr);
    EXPECT_EQ(rig.Shop().FindPurchase("daily_equipment_2"), nullptr);
    EXPECT_EQ(rig.Shop().FindLimitedOffer(kBossToken), nullptr);
    EXPECT_EQ(Count(kBossToken), 0);
    EXPECT_EQ(Count(kResources1x), -1) << "its identifier carries \"daily\": gone with the deals";
    EXPECT_EQ(Count(kGems), 2);
    EXPECT_EQ(Count(kWeeklyScrap), 2);
    EXPECT_EQ(rig.Shop().dailyMaterials.size(), 3U);
    EXPECT_FALSE(rig.store.IsPurchased(StoreProductTypeId::BossToken));
}

TEST_F(StoreResets, TheWeeklyResetRenewsThePacksAndMarksTheirGroupsNew) {
    rig.Initialize();
    // The start-up reset has already set both flags to false; setting them to true makes the later
    // false the work of the second weekly reset.
    rig.shopManager.SetGroupNotificationViewed(ShopGroupType::EnhancerPacks, true);
    rig.shopManager.SetGroupNotificationViewed(ShopGroupType::WeeklyOffers, true);
    Record(kWeeklyScrap, 2);
    Record(kEnhancerGoods, 1);
    Record(kGems, 1);

    Advance(7 * kDay);
    Frames();

    ASSERT_EQ(weeklyResets, 2);
    EXPECT_EQ(Count(kWeeklyScrap), 0);
    EXPECT_EQ(Count(kEnhancerGoods), 0);
    EXPECT_EQ(Count(kGems), 1);
    EXPECT_FALSE(Viewed(ShopGroupType::EnhancerPacks));
    EXPECT_FALSE(Viewed(ShopGroupType::WeeklyOffers));
    EXPECT_FALSE(rig.store.IsPurchased(StoreProductTypeId::ScrapPack));
}

// A step that fails is logged and the steps after it still run.
TEST_F(StoreResets, AFailingStepLeavesTheOthersTheirReset) {
    rig.Initialize();
    Record(kResources1x, 1);
    // Broken only after the start-up, so the first daily reset succeeds and the failure falls in
    // the second.
    rig.inventory.broken = true;
    engine::LogCapture log;

    Advance(kDay);
    Frames();

    EXPECT_EQ(dailyResets, 2);
    EXPECT_EQ(Count(kResources1x), -1) << "the daily records' removal still ran";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Store reset step DailyDealsResetAction failed: no stock today"));
    // The failed step is not retried on later frames: the day counts as reset although one of its
    // steps threw.
    Frames();
    EXPECT_EQ(dailyResets, 2);
}

// The draws over many days: the least-owned material always at the shop's discount, the
// others and the equipment at 20 by their chances, the second piece Great by its weight.
TEST_F(StoreResets, TheDailyDealsDrawTheirDiscountsAndQualitiesByTheirOdds) {
    ASSERT_GE(scrapKeys.size(), 3U);
    rig.inventory.preferred = {scrapKeys[0], scrapKeys[1], scrapKeys[2]};
    rig.inventory.leastOwned = scrapKeys[1];
    DailyDealsResetAction deals(rig.saves, rig.configs.service, rig.inventory);
    constexpr int kDays = 300;
    int materialDiscounts = 0;
    int equipmentDiscounts = 0;
    int great = 0;
    for (int day = 0; day < kDays; ++day) {
        // The reset stamp is the one input that the loop changes, the clock staying where it is,
        // so it is what makes one day's draws differ from another's.
        rig.Shop().lastDailyShopResetTime = kAnchor + day * kDay;
        deals.Reset();
        const ShopSaveData& shop = rig.Shop();
        ASSERT_EQ(shop.dailyMaterials.size(), 3U);
        ASSERT_EQ(shop.dailyEquipment.size(), 2U);
        ASSERT_EQ(shop.dailyMaterials[1].discount, 60);
        ASSERT_EQ(shop.dailyEquipment[0].quality, ItemQuality::Fine);
        for (const int other : {0, 2}) {
            // A discount of 20 adds 1 and none adds 0, so the sum counts discounted deals. Index 1
            // is left out because its fixed 60 would add 3.
            materialDiscounts += shop.dailyMaterials[other].discount / 20;
        }
        for (const DailyOfferEquipmentData& deal : shop.dailyEquipment) {
            equipmentDiscounts += deal.discount / 20;
        }
        great += shop.dailyEquipment[1].quality == ItemQuality::Great ? 1 : 0;
    }
    // Two deals a day over 300 days make 600 draws: about 210 discounted materials are expected,
    // and 162 to 258 pass.
    EXPECT_NEAR(materialDiscounts / (2.0 * kDays), 0.35, 0.08);
    EXPECT_NEAR(equipmentDiscounts / (2.0 * kDays), 0.15, 0.06);
    // Only the second piece can be Great, hence 300 draws and not 600: about 60 are expected, and
    // 36 to 84 pass.
    EXPECT_NEAR(great / static_cast<double>(kDays), 0.20, 0.08);
}

TEST_F(StoreResets, WithoutTheLeastOwnedMaterialAmongThemNoDealHasItsDiscount) {
    ASSERT_GE(scrapKeys.size(), 4U);
    rig.inventory.preferred = {scrapKeys[0], scrapKeys[1], scrapKeys[2]};
    // This key is a real scrap material but not one of the three preferred ones, so none of the
    // day's deals matches it.
    rig.inventory.leastOwned = scrapKeys[3];
    DailyDealsResetAction deals(rig.saves, rig.configs.service, rig.inventory);
    for (int day = 0; day < 20; ++day) {
        rig.Shop().lastDailyShopResetTime = kAnchor + day * kDay;
        deals.Reset();
        for (const DailyOfferData& deal : rig.Shop().dailyMaterials) {
            ASSERT_NE(deal.discount, 60) << deal.key.value_or("");
        }
    }
}

// A run replays from its seed: the store's start-up draws nothing from the game's sequence,
// and a day's deals are that day's whenever they are drawn.
TEST_F(StoreResets, TheDealsLeaveTheGamesRandomSequenceAsItWas) {
    const engine::RandomStateScope seeded(11);
    const engine::Random::State before = engine::Random::GetState();
    rig.Initialize();
    const engine::Random::State after = engine::Random::GetState();
    EXPECT_TRUE(
        std::equal(std::begin(before.words), std::end(before.words), std::begin(after.words)));

    // A copy, because the second draw replaces the saved list.
    const std::vector<DailyOfferEquipmentData> drawn = rig.Shop().dailyEquipment;
    // Moves the game's sequence elsewhere while the saved reset time stays the same. Equal deals
    // afterwards mean that they depend on the day and not on this state.
    engine::Random::InitState(99);
    DailyDealsResetAction(rig.saves, rig.configs.service, rig.inventory).Reset();
    ASSERT_EQ(rig.Shop().dailyEquipment.size(), drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(rig.Shop().dailyEquipment[i].key, drawn[i].key);
        EXPECT_EQ(rig.Shop().dailyEquipment[i].discount, drawn[i].discount);
    }
}

}  // namespace game::store_test::resets_test
