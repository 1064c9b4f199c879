/*
 * Checks the perk service on ladders the tests build themselves: how many perks are bought, which
 * comes next, whether it can be paid for and whether a level's expedition requirement is met. The
 * fixture loads the shipped configs, replaces the ladder's levels in place and sets saved counts,
 * held resources and the furthest expedition. The service sits on the same objects, so each change
 * shows in the next question put to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "config/records/DatabaseConfig.h"
#include "config/records/PlayerBonusDatabase.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "foundation/contracts/expeditions/IZonesQueries.h"
#include "liveops/perks/PerkService.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/Resource.h"
#include "support/FakeSaveDataService.h"
#include "support/StockInventory.h"
#include "tests/config/ConfigTestSupport.h"

namespace game {
namespace {

using Zone = ExpeditionZoneName;
using Stat = PlayerStatTypeId;

// Reports whatever expedition the test sets, for any zone asked about. The starting level of -1
// lies below the first level index, 0.
class FurthestZone final : public IZonesQueries {
public:
    bool IsInExpedition() const override { return false; }
    bool IsBossFight() const override { return false; }
    int CurrentLevelNumber() override { return 1; }
    SpecificExpedition GetLastCompletedExpedition() override { return furthest; }
    SpecificExpedition GetLastCompletedExpedition(ExpeditionZoneName) override { return furthest; }
    const ExpeditionLevelConfigEditor* GetZoneLevelConfig(ExpeditionZoneName, int) override {
        return nullptr;
    }
    SpecificExpedition furthest{Zone::VacationDistrict, -1};
};

// A ladder of `levels` levels with major perks on the listed ones.
BoosterLevelData Level(bool major) {
    BoosterLevelData level;
    level.leftBoost = {Stat::ATK, 5.0F};
    // A right boost with stat None marks a level without a major perk; the left boost, the minor
    // perk, is there on both kinds of level.
    level.rightBoost = {major ? Stat::HP : Stat::None, major ? 20.0F : 0.0F};
    return level;
}

class PerkServiceTest : public ::testing::Test {
protected:
    PerkServiceTest() { configs.service.Load(); }
    PlayerBonusDatabase& Ladder() {
        // The const is cast away so that the edit reaches the very object the service reads. The
        // configs must be loaded before this, which the constructor does.
        return const_cast<PlayerBonusDatabase&>(
            *configs.service.Database()->playerBonusDatabase.Get());
    }
    void UseLadder(int levels, const std::vector<int>& majors) {
        Ladder().levels.clear();
        for (int i = 0; i < levels; ++i) {
            // Majors are given as level indices from 0, so {2, 5} puts them on the third and sixth
            // levels.
            Ladder().levels.push_back(
                Level(std::find(majors.begin(), majors.end(), i) != majors.end()));
        }
    }
    GameSaveDataV2& Progress() { return *saves.LoadData<GameSaveDataV2>(); }
    void Hold(const std::string& key, int amount) {
        Resource* resource = inventory.GetResource(key);
        // What is already held is spent first, so the amount ends up exact however often this is
        // called in one test.
        resource->TrySpend(resource->Amount(), "test");
        resource->Add(amount, "test");
    }

    // Declared first, so it also captures what is logged while the other members are built and the
    // configs are loaded.
    engine::LogCapture log;
    config_test::ServiceRig configs;
    test_support::FakeSaveDataService saves;
    FurthestZone zones;
    test_support::StockInventory inventory{configs.service};
    PerkService perks{saves, configs.service, zones, inventory};
};

TEST_F(PerkServiceTest, AllPerksNeedTheMajorCountPastTheLastLevelWithAMajorPerk) {
    UseLadder(8, {2, 5});
    // The major count is a position on the ladder and not the number of major perks. Two majors at
    // indices 2 and 5 give 5 + 1 = 6, so a saved count of 5 still falls short.
    EXPECT_EQ(perks.GetMajorBoostersCount(), 6);
    Progress().purchasedMinorBoosts = 8;
    Progress().purchasedMajorBoosts = 5;
    EXPECT_FALSE(perks.IsAllPerksUnlocked());
    Progress().purchasedMajorBoosts = 6;
    EXPECT_TRUE(perks.IsAllPerksUnlocked());
}

struct CoinsCase {
    int bought;
    int coins;
    bool available;
};

class PerkPrices : public PerkServiceTest, public ::testing::WithParamInterface<CoinsCase> {};

// The next minor perk costs 100 a step: the fourth one 400.
TEST_P(PerkPrices, TheNextMinorPerkIsAvailableWithItsWholePrice) {
    UseLadder(12, {});
    Progress().purchasedMinorBoosts = GetParam().bought;
    Hold("currency_coins", GetParam().coins);
    const PerkAvailability next = perks.NextMinorUpgradeAvailable();
    EXPECT_EQ(next.available, GetParam().available);
}

// The price is 100 times the bought count plus one: after 3 it is 400, so 399 is refused, and
// after 11 it is 1200. With 12 bought the ladder of 12 has no next level, whatever the coins.
INSTANTIATE_TEST_SUITE_P(Coins, PerkPrices,
                         ::testing::Values(CoinsCase{3, 250, false}, CoinsCase{3, 399, false},
                                           CoinsCase{3, 400, true}, CoinsCase{0, 100, true},
                                           CoinsCase{0, 99, false},
                                           // The last level can be bought; past it nothing.
                                           CoinsCase{11, 1200, true}, CoinsCase{12, 99999, false}));

TEST_F(PerkServiceTest, AMajorPerkWaitsForItsLevelsMinorPerkWhateverTheBoosters) {
    UseLadder(6, {2, 5});
    Hold("PerkBooster", 50);
    Progress().purchasedMinorBoosts = 2;  // levels 0 and 1
    // Two minor perks cover indices 0 and 1, while the first major sits at index 2. The 50
    // boosters rule out the price as the reason, and the index is reported even though the perk is
    // not available.
    EXPECT_FALSE(perks.NextMajorUpgradeAvailable().available);
    EXPECT_EQ(perks.NextMajorUpgradeAvailable().index, 2);
    Progress().purchasedMinorBoosts = 3;
    EXPECT_TRUE(perks.NextMajorUpgradeAvailable().available);

    // The second major costs two boosters, and the last level's major can be bought too.
    Progress().purchasedMinorBoosts = 6;
    // A count of 3 stands just past the major at index 2, so the next one found is at index 5; the
    // levels between have none.
    Progress().purchasedMajorBoosts = 3;
    Hold("PerkBooster", 1);
    EXPECT_FALSE(perks.NextMajorUpgradeAvailable().available);
    Hold("PerkBooster", 2);
    EXPECT_EQ(perks.NextMajorUpgradeAvailable().index, 5);
    EXPECT_TRUE(perks.NextMajorUpgradeAvailable().available);
}

struct RequirementCase {
    Zone furthestZone;
    int furthestLevel;
    bool met;
};

class PerkRequirements : public PerkServiceTest,
                         public ::testing::WithParamInterface<RequirementCase> {};

TEST_P(PerkRequirements, ALevelAskingForLevelIndexThreeIsMetThereAndByAnyLaterZone) {
    BoosterLevelData level = Level(false);
    level.requiresExpeditionUnlock = true;
    level.zoneName = "ShoppingMall";
    level.level = 3;
    zones.furthest = {GetParam().furthestZone, GetParam().furthestLevel};
    EXPECT_EQ(perks.ExpeditionRequirementMet(level), GetParam().met);
}

// Within the required zone the level index decides: 2 fails and 3 passes. A later zone passes even
// at level 0, and an earlier one fails even at level 9.
INSTANTIATE_TEST_SUITE_P(Furthest, PerkRequirements,
                         ::testing::Values(RequirementCase{Zone::ShoppingMall, 2, false},
                                           RequirementCase{Zone::ShoppingMall, 3, true},
                                           RequirementCase{Zone::TrainCrash, 0, true},
                                           RequirementCase{Zone::VacationDistrict, 9, false}));

TEST_F(PerkServiceTest, ARequiredZoneThatDoesNotExistKeepsTheLevelLocked) {
    BoosterLevelData level = Level(false);
    level.requiresExpeditionUnlock = true;
    level.zoneName = "";
    zones.furthest = {Zone::MovieStudio, 9};
    EXPECT_FALSE(perks.ExpeditionRequirementMet(level));
    // The refusal also leaves a log entry, so a wrong zone name can be told apart from missing
    // progress.
    EXPECT_TRUE(log.Contains("unknown zone"));
}

TEST_F(PerkServiceTest, ASavedCountPastTheLadderReadsAsItsEndAndTheSettersStoreAndTell) {
    UseLadder(4, {1});
    Progress().purchasedMinorBoosts = 9;
    // The saved 9 reads as 4, the length of the ladder, and the mismatch is logged.
    EXPECT_EQ(perks.GetPurchasedMinorPerk(), 4);
    EXPECT_TRUE(log.Contains("past the perk ladder"));

    int minor = 0;
    int major = 0;
    perks.OnMinorPerkPurchased().Subscribe([&minor] { ++minor; });
    perks.OnMajorPerkPurchased().Subscribe([&major] { ++major; });
    perks.SetPurchasedMinorPerk(2);
    perks.SetPurchasedMajorPerk(2);
    EXPECT_EQ(minor, 1);
    EXPECT_EQ(major, 1);
    // The index is that of the last perk bought, one less than the count: 2 bought gives 1.
    EXPECT_EQ(perks.GetPurchasedMinorPerkIndex(), 1);
    EXPECT_EQ(perks.GetPurchasedMajorPerkIndex(), 1);
    // The stored document is searched rather than the record in memory, which shows that the
    // setter really saved. The pattern allows for spaces after the colon.
    const std::string& saved = saves.documents[GameSaveDataV2::Type().Key()];
    EXPECT_TRUE(std::regex_search(saved, std::regex("\"purchasedMinorBoosts\": *2"))) << saved;
}

}  // namespace
}  // namespace game
