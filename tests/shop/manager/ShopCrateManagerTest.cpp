#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "config/balance/ShopBalance.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/EquipmentConfigs.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "foundation/contracts/shop/IShopCrateManager.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/ShopSaveData.h"
#include "tests/shop/manager/ShopManagerRig.h"

namespace game::shop_manager_test {
namespace crates {

// The crate qualities as weights: no luck at all (only Fine), or one quality certain.
void OnlyRoll(ShopBalance& b, ItemQuality quality) {
    const auto pick = [quality](ItemQuality q) { return quality == q ? 1 : 0; };
    b.betterCrateFineWeight = pick(ItemQuality::Fine);
    b.betterCrateGreatWeight = pick(ItemQuality::Great);
    b.betterCratePowerfulWeight = pick(ItemQuality::Powerful);
    b.betterCrateRPowerfulWeight = pick(ItemQuality::R_Grade_Powerful);
    b.bestCrateFineWeight = pick(ItemQuality::Fine);
    b.bestCrateGreatWeight = pick(ItemQuality::Great);
    b.bestCratePowerfulWeight = pick(ItemQuality::Powerful);
    b.bestCrateRPowerfulWeight = pick(ItemQuality::R_Grade_Powerful);
}

class ShopCrates : public ::testing::Test {
protected:
    ShopCrates() {
        rig.shop.Crates().Initialize();
        rig.saves.localPasses.clear();
    }

    IShopCrateManager& Crates() { return rig.shop.Crates(); }
    ShopBalance& Balance() { return rig.configs.service.RemoteGameConfig().shopBalance; }
    // The quality of each item of `count` single openings.
    std::vector<ItemQuality> OpenOneByOne(CrateType type, int count) {
        std::vector<ItemQuality> qualities;
        for (int i = 0; i < count; ++i) {
            for (const auto& item : Crates().OpenCrate(type, 1, false)) {
                qualities.push_back(item->Quality().quality);
            }
        }
        return qualities;
    }

    engine::RandomStateScope seeded{127};
    ShopManagerRig rig;
};

// The start-up check fills what is below 1 and keeps the rest; a new save reads 10, 50 and 5,
// and the better crate's refill follows the count of better items opened.
TEST(ShopCrateCounters, TheStartUpCheckRefillsCountersBelowOne) {
    struct Case {
        int better, best, bestR, openedBetter;
        int wantBetter, wantBest, wantBestR;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, 0, 5, 10, 50},      // a new save
        {-3, -1, -40, 2, 5, 10, 50},  // negative counters from a damaged record
        {0, 0, 0, 5, 10, 10, 50},     // a seasoned player
        {3, 7, 22, 12, 3, 7, 22},     // nothing to refill
    };
    for (const Case& c : cases) {
        ShopManagerRig rig;
        ShopSaveData& shop = rig.Shop();
        shop.opensLeftUntilPowerfulBetterCrate = c.better;
        shop.opensLeftUntilPowerfulBestCrate = c.best;
        shop.opensLeftUntilRPowerfulBestCrate = c.bestR;
        shop.openedBetterCrateCount = c.openedBetter;
        rig.shop.Crates().Initialize();
        EXPECT_EQ(rig.Shop().opensLeftUntilPowerfulBetterCrate, c.wantBetter) << c.better;
        EXPECT_EQ(rig.Shop().opensLeftUntilPowerfulBestCrate, c.wantBest) << c.best;
        EXPECT_EQ(rig.Shop().opensLeftUntilRPowerfulBestCrate, c.wantBestR) << c.bestR;
        EXPECT_TRUE(rig.saves.documents.contains(ShopSaveData::Type().Key())) << "saved";
    }
}

// Without luck the fifth better item is the guaranteed Powerful; five opened, the next one
// waits ten more, so item 15 is the next.
TEST_F(ShopCrates, TheBetterCrateGuaranteesItemFiveThenEveryTenth) {
    OnlyRoll(Balance(), ItemQuality::Fine);
    const std::vector<ItemQuality> got = OpenOneByOne(CrateType::Better, 15);
    ASSERT_EQ(got.size(), 15U);
    for (std::size_t i = 0; i < got.size(); ++i) {
        const bool guaranteed = i == 4 || i == 14;
        EXPECT_EQ(got[i], guaranteed ? ItemQuality::Powerful : ItemQuality::Fine) << i + 1;
        if (i == 4) {
            EXPECT_EQ(rig.Shop().opensLeftUntilPowerfulBetterCrate, 10);
        }
    }
    EXPECT_EQ(rig.Shop().openedBetterCrateCount, 15);
}

// A rolled Powerful resets the count at once; a rolled R grade does not.
TEST_F(ShopCrates, ARolledPowerfulResetsTheBetterCounterAndAnRGradeDoesNot) {
    OnlyRoll(Balance(), ItemQuality::Fine);
    OpenOneByOne(CrateType::Better, 1);
    OnlyRoll(Balance(), ItemQuality::Powerful);
    EXPECT_EQ(OpenOneByOne(CrateType::Better, 1), std::vector{ItemQuality::Powerful});
    EXPECT_EQ(rig.Shop().opensLeftUntilPowerfulBetterCrate, 5) << "2 opened: still new";

    OnlyRoll(Balance(), ItemQuality::R_Grade_Powerful);
    OpenOneByOne(CrateType::Better, 2);
    EXPECT_EQ(rig.Shop().opensLeftUntilPowerfulBetterCrate, 3);
}

// The best crate's two guarantees from given counters, with no luck.
TEST(ShopBestCrate, TheTwoGuaranteesFallOnDifferentItems) {
    struct Case {
        const char* name;
        int powerful, rPowerful, count;
        ItemQuality last;
        int wantPowerful, wantRPowerful;
    };
    const std::vector<Case> cases = {
        {"ten from the start values", 10, 50, 10, ItemQuality::Powerful, 10, 40},
        {"R at 10 on a Powerful", 1, 11, 1, ItemQuality::Powerful, 11, 10},
        {"both due on one item", 1, 1, 1, ItemQuality::R_Grade_Powerful, 10, 50},
        {"R due first", 5, 1, 1, ItemQuality::R_Grade_Powerful, 4, 50},
    };
    for (const Case& c : cases) {
        engine::RandomStateScope seeded{7};
        ShopManagerRig rig;
        OnlyRoll(rig.configs.service.RemoteGameConfig().shopBalance, ItemQuality::Fine);
        rig.Shop().opensLeftUntilPowerfulBestCrate = c.powerful;
        rig.Shop().opensLeftUntilRPowerfulBestCrate = c.rPowerful;
        const auto items = rig.shop.Crates().OpenCrate(CrateType::Best, c.count, false);
        ASSERT_EQ(items.size(), static_cast<std::size_t>(c.count)) << c.name;
        for (int i = 0; i + 1 < c.count; ++i) {
            EXPECT_EQ(items[i]->Quality().quality, ItemQuality::Fine) << c.name << " " << i;
        }
        EXPECT_EQ(items.back()->Quality().quality, c.last) << c.name;
        EXPECT_EQ(rig.Shop().opensLeftUntilPowerfulBestCrate, c.wantPowerful) << c.name;
        EXPECT_EQ(rig.Shop().opensLeftUntilRPowerfulBestCrate, c.wantRPowerful) << c.name;
    }
}

// A paid request: its items in the inventory under the kind's source, the trigger raised once
// whatever the count, the event with the items, and one instant save pass for all of it.
TEST_F(ShopCrates, APaidRequestOfThreeAddsSavesOnceAndRaisesItsTriggerOnce) {
    CratePurchaseData request;
    request.crateType = CrateType::Better;
    request.count = 3;
    request.challengeTrigger = ChallengeTrigger::Open_Better_Crate;
    std::size_t heardItems = 0;
    Crates().OnCratePurchased().Subscribe(
        [&](const CratePurchaseData& data, const IShopCrateManager::OpenedItems& items) {
            EXPECT_EQ(data.count, 3);
            heardItems = items.size();
        });
    Crates().HandleCratePurchasing(&request);
    EXPECT_EQ(heardItems, 3U);
    ASSERT_EQ(rig.inventory.items.size(), 3U);
    EXPECT_EQ(
        rig.challenges.raised,
        (std::vector<std::pair<ChallengeTrigger, int>>{{ChallengeTrigger::Open_Better_Crate, 1}}));
    EXPECT_EQ(rig.saves.localPasses, std::vector<bool>{true});
    EXPECT_EQ(rig.Shop().openedBetterCrateCount, 3);

    Crates().HandleCratePurchasing(nullptr);
    EXPECT_EQ(rig.inventory.items.size(), 3U) << "an absent request is ignored";
    EXPECT_EQ(rig.challenges.raised.size(), 1U);
}

// Each kind's quality and the inventory's source text; R grades only from configurations
// that allow them.
TEST_F(ShopCrates, EachKindGivesItsQualityUnderItsSource) {
    struct Case {
        CrateType type;
        std::vector<ItemQuality> qualities;  // the ones it may give
        const char* source;
    };
    const std::vector<Case> cases = {
        {CrateType::Simple, {ItemQuality::Common, ItemQuality::Fine}, "shop_simple_crate"},
        {CrateType::FineCrate, {ItemQuality::Fine}, "shop_fine_crate"},
        {CrateType::GreatCrate, {ItemQuality::Great}, "shop_great_crate"},
        {CrateType::PowerfulCrate, {ItemQuality::Powerful}, "shop_powerful_crate"},
        {CrateType::R_PowerfulCrate, {ItemQuality::R_Grade_Powerful}, "shop_r_powerful_crate"},
    };
    const auto rGrade = rig.configs.service.Database()->GetRGradeEquipmentConfigs();
    for (const Case& c : cases) {
        rig.inventory.items.clear();
        rig.inventory.sources.clear();
        const auto items = Crates().OpenCrate(c.type, 20, true);
        ASSERT_EQ(items.size(), 20U) << c.source;
        ASSERT_EQ(rig.inventory.items.size(), 20U) << c.source;
        for (const Equipment& piece : rig.inventory.items) {
            EXPECT_NE(std::find(c.qualities.begin(), c.qualities.end(), piece.quality.quality),
                      c.qualities.end())
                << c.source;
            EXPECT_EQ(piece.quality.grade, Grade::GradeI);
            EXPECT_EQ(piece.Level(), 1);
            if (piece.quality.IsRGrade()) {
                EXPECT_TRUE(std::any_of(rGrade.begin(), rGrade.end(), [&](const auto* config) {
                    return config->Id == piece.configId.value_or("");
                })) << piece.configId.value_or("");
            }
        }
        EXPECT_EQ(rig.inventory.sources, std::vector<std::string>(20, c.source));
    }
}

// The shown chances come from the weights alone.
TEST_F(ShopCrates, DropChancesFollowTheWeights) {
    struct Case {
        CrateType type;
        std::optional<std::vector<float>> chances;
    };
    const std::vector<Case> cases = {
        {CrateType::Simple, std::vector<float>{67.0F, 33.0F}},
        {CrateType::Better, std::vector<float>{65.0F, 30.0F, 4.5F, 0.5F}},
        {CrateType::Best, std::vector<float>{64.0F, 30.0F, 4.0F, 2.0F}},
        {CrateType::FineCrate, std::nullopt},
        {CrateType::GreatCrate, std::nullopt},
        {CrateType::R_PowerfulCrate, std::nullopt},
    };
    const std::vector<std::string> rolledIds = {"random_equipment_fine", "random_equipment_great",
                                                "random_equipment_powerful",
                                                "random_equipment_r_powerful"};
    for (const Case& c : cases) {
        const auto got = Crates().GetDropChances(c.type);
        ASSERT_EQ(got.has_value(), c.chances.has_value()) << static_cast<int>(c.type);
        if (!got) {
            continue;
        }
        ASSERT_EQ(got->size(), c.chances->size());
        for (std::size_t i = 0; i < got->size(); ++i) {
            EXPECT_NEAR((*got)[i].chance, (*c.chances)[i], 1e-4) << static_cast<int>(c.type);
            ASSERT_NE((*got)[i].config, nullptr);
            if (c.type != CrateType::Simple) {
                EXPECT_EQ((*got)[i].config->Key(), rolledIds[i]);
            }
        }
    }
    EXPECT_EQ((*Crates().GetDropChances(CrateType::Simple))[0].config->Key(),
              "random_equipment_common");
}

// Reward data may name a crate kind that does not exist: logged, nothing given or saved.
TEST_F(ShopCrates, AnUndefinedKindGivesNothing) {
    engine::LogCapture log;
    EXPECT_TRUE(Crates().OpenCrate(static_cast<CrateType>(9), 2, true).empty());
    CratePurchaseData request;
    request.crateType = static_cast<CrateType>(-1);
    Crates().HandleCratePurchasing(&request);
    EXPECT_EQ(log.Count("is not a crate kind"), 2);
    EXPECT_TRUE(rig.inventory.items.empty());
    EXPECT_TRUE(rig.saves.localPasses.empty());
    EXPECT_TRUE(rig.challenges.raised.empty());
}

// An item that cannot be made (no configuration of a slot kind, or refused) is logged and
// leaves the counters where they were.
TEST_F(ShopCrates, AnItemNotMadeDoesNotAdvanceTheCounters) {
    engine::LogCapture log;
    rig.equipment.refuses = true;
    EXPECT_TRUE(Crates().OpenCrate(CrateType::Best, 3, true).empty());
    EXPECT_TRUE(Crates().OpenCrate(CrateType::Better, 2, true).empty());
    EXPECT_EQ(rig.Shop().opensLeftUntilPowerfulBestCrate, 10);
    EXPECT_EQ(rig.Shop().opensLeftUntilRPowerfulBestCrate, 50);
    EXPECT_EQ(rig.Shop().opensLeftUntilPowerfulBetterCrate, 5);
    EXPECT_EQ(rig.Shop().openedBetterCrateCount, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Crate type 2, quality"));
    EXPECT_TRUE(rig.inventory.items.empty());
}

}  // namespace crates
}  // namespace game::shop_manager_test
