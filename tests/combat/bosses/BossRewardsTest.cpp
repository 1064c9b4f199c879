/*
 * Follows limited boss rewards from the configured listings through drawing and granting to the
 * question of which boss is still unfinished. The fixture sets the drop chance to 1, so whether
 * something drops depends on what is left to grant. Granting writes into the held expeditions
 * record, and later draws and completion checks compare that record with the listings, matching
 * packs by content. Tests that draw repeatedly or look at the random sequence seed it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "config/balance/BossesBalance.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/random/Random.h"
#include "tests/combat/bosses/BossRig.h"

namespace game {
namespace {

using boss_test::Boss;

class BossRewardsTest : public ::testing::Test, protected boss_test::BossRig {
protected:
    // With a chance of 1, an empty draw means that no reward was left and not that the roll
    // failed.
    BossRewardsTest() { DropChance(1.0F); }

    void DropChance(float chance) {
        configs.service.RemoteGameConfig().bossesBalance.limitedRewardDropChance = chance;
    }
    BossDifficultyRewardsData Listing(std::vector<ResourcePack> resources,
                                      std::vector<EquipmentPack> equipment = {}) {
        return {std::move(resources), std::move(equipment)};
    }
    // The reference is built with its config already loaded, because grants are recorded by the
    // config's id and need the object itself.
    EquipmentPack Equipment(const std::string& address, ItemQuality quality) {
        EquipmentPack pack;
        pack.config = engine::AssetRef<EquipmentConfig>(
            address, configs.registry.Load(address).As<const EquipmentConfig>());
        pack.qualityGrade.quality = quality;
        pack.amount = 1;
        return pack;
    }
    // The hotel boss: a perk booster at 1, three dog tags at 2, a fine shotgun at 3.
    void AddHotelBoss() {
        assets.Add("HotelBossLevelConfig",
                   Boss(ExpeditionZoneName::VacationDistrict, EnemyType::HotelBoss,
                        {Listing({Resource("PerkBooster", 1)}), Listing({Resource("DogTag", 3)}),
                         Listing({}, {Equipment("Shotgun", ItemQuality::Fine)})}));
    }
    // The rewards open at this difficulty, whether or not they were granted before.
    std::vector<std::shared_ptr<const ItemPack>> All(EnemyType kind, int difficulty) {
        return Await(rewards.GetAllRewards(kind, difficulty, {}));
    }
    // One draw among the rewards not granted yet, or null when nothing drops.
    std::shared_ptr<const ItemPack> Draw(EnemyType kind, int difficulty) {
        return Await(rewards.GetRandomAvailableLimitedReward(kind, difficulty));
    }
};

// Difficulties are cumulative: with one pack listed at each, difficulty 2 offers two packs and 3
// offers three. A number past the end is cut to the last one, and 0 offers nothing.
TEST_F(BossRewardsTest, ADifficultyOffersTheRewardsOfEveryDifficultyUpToIt) {
    AddHotelBoss();
    ASSERT_EQ(All(EnemyType::HotelBoss, 3).size(), 3u);
    EXPECT_EQ(All(EnemyType::HotelBoss, 2).size(), 2u);
    EXPECT_EQ(All(EnemyType::HotelBoss, 9).size(), 3u) << "past the last difficulty: all";
    EXPECT_TRUE(All(EnemyType::HotelBoss, 0).empty());
    EXPECT_TRUE(All(EnemyType::MilitaryBoss, 3).empty()) << "a kind without configuration";

    // The fixed seed makes the 60 draws repeatable. If the three packs are equally likely, missing
    // one in 60 draws is practically impossible.
    engine::RandomStateScope seeded(3);
    std::vector<const ItemPack*> drawn;
    for (int i = 0; i < 60; ++i) {
        const auto pack = Draw(EnemyType::HotelBoss, 3);
        ASSERT_NE(pack, nullptr);
        // Compares addresses and not contents, so handing out copies instead of the configured
        // packs would show up here.
        if (std::ranges::find(drawn, pack.get()) == drawn.end()) {
            drawn.push_back(pack.get());
        }
    }
    EXPECT_EQ(drawn.size(), 3u) << "the configured packs themselves, each one drawable";
}

// Two equal packs are listed, so matching by content alone would let one grant cross out both.
// Each grant must use up one listing: after the first, one pack is still drawable, and after the
// second all are granted.
TEST_F(BossRewardsTest, EachGrantCancelsOneListingOfAnEqualPackOnly) {
    assets.Add("Twins", Boss(ExpeditionZoneName::ShoppingMall, EnemyType::ShoppingMallBoss,
                             {Listing({Resource("DogTag", 3), Resource("DogTag", 3)})}));
    const auto listed = All(EnemyType::ShoppingMallBoss, 1);
    rewards.MarkLimitedRewardAsTaken(EnemyType::ShoppingMallBoss, *listed.front());

    ASSERT_NE(Draw(EnemyType::ShoppingMallBoss, 1), nullptr) << "one of the two is left";
    EXPECT_EQ(rewards.GetRewardGrantedCount(*listed.front(), EnemyType::ShoppingMallBoss), 1);
    EXPECT_FALSE(Await(rewards.IsAllLimitedRewardsGranted(EnemyType::ShoppingMallBoss, {})));

    // Written straight into the record: the right key with amount 5 instead of 3, and a key that
    // no resource has. Neither may use up the remaining listing.
    Expeditions().grantedLimitedRewards.front().grantedResources.push_back({"DogTag", 5});
    Expeditions().grantedLimitedRewards.front().grantedResources.push_back({"NoSuchThing", 3});
    EXPECT_FALSE(Await(rewards.IsAllLimitedRewardsGranted(EnemyType::ShoppingMallBoss, {})))
        << "another amount or an unknown key never matches";

    rewards.MarkLimitedRewardAsTaken(EnemyType::ShoppingMallBoss, *listed.back());
    EXPECT_TRUE(Await(rewards.IsAllLimitedRewardsGranted(EnemyType::ShoppingMallBoss, {})));
    // Asked with the first pack, yet it counts the grant made with the second as well, because the
    // two are equal in content.
    EXPECT_EQ(rewards.GetRewardGrantedCount(*listed.front(), EnemyType::ShoppingMallBoss), 2);
}

// Resources are stored by key and amount, equipment by config id and quality, and all grants of
// one boss share one entry.
TEST_F(BossRewardsTest, TakenRewardsAreRecordedByKeyAndIdAndOnlyForRealPacks) {
    AddHotelBoss();
    for (const auto& pack : All(EnemyType::HotelBoss, 3)) {
        rewards.MarkLimitedRewardAsTaken(EnemyType::HotelBoss, *pack);
    }
    // A pack that is neither a resource nor equipment is ignored, so the exact lists below must
    // not gain anything from it.
    RandomMaterialPack other;
    other.amount = 1;
    rewards.MarkLimitedRewardAsTaken(EnemyType::HotelBoss, other);

    ASSERT_EQ(Expeditions().grantedLimitedRewards.size(), 1u);
    const GrantedLimitedRewards& granted = Expeditions().grantedLimitedRewards.front();
    EXPECT_EQ(granted.grantedResources,
              (std::vector<ResourceData>{{"PerkBooster", 1}, {"DogTag", 3}}));
    ASSERT_EQ(granted.grantedEquipment.size(), 1u);
    EXPECT_EQ(granted.grantedEquipment.front().configId,
              configs.registry.Load("Shotgun").As<const EquipmentConfig>()->Id);
    EXPECT_EQ(granted.grantedEquipment.front().quality.quality, ItemQuality::Fine);
    EXPECT_TRUE(saves.documents.empty()) << "written by the next save pass, not here";
}

TEST_F(BossRewardsTest, WithEverythingGrantedTheChanceIsStillRolledAndNothingDrops) {
    AddHotelBoss();
    for (const auto& pack : All(EnemyType::HotelBoss, 3)) {
        rewards.MarkLimitedRewardAsTaken(EnemyType::HotelBoss, *pack);
    }
    float untouched = 0.0F;
    {
        // Notes the first number that seed 11 gives. The same seed is set again below, so if Draw
        // took no number, the next value would equal this one.
        engine::RandomStateScope seeded(11);
        untouched = engine::Random::Value();
    }
    engine::RandomStateScope seeded(11);
    EXPECT_EQ(Draw(EnemyType::HotelBoss, 3), nullptr);
    EXPECT_NE(engine::Random::Value(), untouched) << "the roll drew from the random";
}

// The bosses are added in the order mall, train, hotel, and the hotel still comes first, so zones
// decide and not the order of adding. The train boss lists no rewards and thus has nothing left to
// grant; it is returned at the end as the boss of the highest zone.
TEST_F(BossRewardsTest, TheLastNotCompletedBossIsTheFirstByZoneWithRewardsLeft) {
    EXPECT_EQ(Await(rewards.GetLastNotCompletedBoss({})), nullptr) << "no configurations";

    assets.Add("Mall", Boss(ExpeditionZoneName::ShoppingMall, EnemyType::ShoppingMallBoss,
                            {Listing({Resource("DogTag", 1)})}));
    assets.Add("Train", Boss(ExpeditionZoneName::TrainCrash, EnemyType::TrainBoss));
    AddHotelBoss();
    EXPECT_EQ(Await(rewards.GetLastNotCompletedBoss({}))->enemyType, EnemyType::HotelBoss);

    for (const auto kind : {EnemyType::HotelBoss, EnemyType::ShoppingMallBoss}) {
        // The mall boss has a single difficulty, but 3 is past its end and so still yields all of
        // its packs.
        for (const auto& pack : All(kind, 3)) {
            rewards.MarkLimitedRewardAsTaken(kind, *pack);
        }
    }
    EXPECT_EQ(Await(rewards.GetLastNotCompletedBoss({}))->enemyType, EnemyType::TrainBoss)
        << "all complete: the boss of the highest zone";
}

}  // namespace
}  // namespace game
