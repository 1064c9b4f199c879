/*
 * Checks how item packs compare and hash, how a RewardPack turns into the pack kind its rewardType
 * selects, and how an override list becomes resource packs. The helpers build configurations and
 * packs in memory, so neither an asset registry nor a shipped file takes part. Configurations
 * travel as shared pointers wrapped in an AssetRef, and where a test compares raw Get() pointers
 * it proves that the very same object came through. A LogCapture has to exist before the call
 * whose error it is meant to see.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "config/records/DatabaseConfig.h"
#include "config/records/RewardPack.h"
#include "engine/core/Log.h"

namespace game {
namespace {

std::shared_ptr<ResourceConfig> Config(const std::string& key, const std::string& name = "") {
    auto config = std::make_shared<ResourceConfig>();
    config->key = key;
    config->displayName = name;
    return config;
}

ResourcePack Pack(std::shared_ptr<ResourceConfig> config, int amount) {
    ResourcePack pack;
    pack.amount = amount;
    // A null config leaves the reference as the pack's constructor made it, which is how the tests
    // get a pack without a resource.
    if (config) {
        // The key is copied out first because the order in which the two arguments below are
        // evaluated is not fixed: config could already be moved from when its key is read.
        const std::string key = config->key;
        pack.resource = engine::AssetRef<ResourceBaseConfig>(key, std::move(config));
    }
    return pack;
}

// Hands the set the pack's own Hash(); equality still comes from operator== through the set's
// default comparison, so the two must agree.
struct PackHash {
    std::size_t operator()(const ResourcePack& pack) const { return pack.Hash(); }
};

// Packs are kept in sets: equality must be symmetric and the hash follow it.
TEST(ItemPacks, ResourcePackEqualityIsSymmetricAndAbsentEqualsOnlyAbsent) {
    // All three packs hold amount 3, so only the resource can make them differ. The two wood packs
    // point to separate objects with the same content, so equality cannot rest on the pointer.
    const ResourcePack wood = Pack(Config("Wood"), 3);
    const ResourcePack otherAssetWood = Pack(Config("Wood"), 3);
    const ResourcePack none = Pack(nullptr, 3);
    EXPECT_TRUE(wood == otherAssetWood);
    EXPECT_EQ(wood.Hash(), otherAssetWood.Hash());
    EXPECT_FALSE(wood == none);
    EXPECT_FALSE(none == wood);
    EXPECT_TRUE(none == Pack(nullptr, 3));
    EXPECT_FALSE(wood == Pack(Config("Wood"), 4));
    // The display name counts too: the same key and amount with another name is a different pack.
    EXPECT_FALSE(wood == Pack(Config("Wood", "OTHER_NAME"), 3));

    // Three packs go in and two stay: the second wood pack is equal to the first and hashes the
    // same, while the pack without a resource keeps its own place.
    const std::unordered_set<ResourcePack, PackHash> set = {wood, otherAssetWood, none};
    EXPECT_EQ(set.size(), 2u);
}

TEST(ItemPacks, EquipmentPacksAreEqualByConfigurationIdQualityAndAmount) {
    auto boots = std::make_shared<BodyEquipmentConfig>();
    boots->Id = "boots";
    auto sameId = std::make_shared<BodyEquipmentConfig>();
    sameId->Id = "boots";
    EquipmentPack a;
    a.amount = 1;
    a.config = engine::AssetRef<EquipmentConfig>("Boots", boots);
    a.qualityGrade = {ItemQuality::Epic, Grade::GradeII};
    EquipmentPack b = a;
    // Both the asset name and the object differ here, and only the Id "boots" is shared. The packs
    // must still be equal and hash alike.
    b.config = engine::AssetRef<EquipmentConfig>("Other", sameId);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.Hash(), b.Hash());
    // From here the grade is the one thing that tells b from a, since the Ids still match.
    b.qualityGrade.grade = Grade::GradeI;
    EXPECT_FALSE(a == b);
    EquipmentPack none = a;
    none.config = {};
    EXPECT_FALSE(a == none);
    EXPECT_FALSE(none == a);
    EXPECT_FALSE(a == Pack(Config("Wood"), 1)) << "kinds never equal";
}

TEST(ItemPacks, ARewardPackConvertsToThePackOfItsKind) {
    auto wood = Config("Wood");
    auto boots = std::make_shared<BodyEquipmentConfig>();
    boots->Id = "boots";
    // The fields for several kinds are filled at once and the same reward is converted again and
    // again, so rewardType alone decides which pack comes out and which fields it takes.
    RewardPack reward;
    reward.amount = 4;
    reward.resourceConfig = engine::AssetRef<ResourceBaseConfig>("Wood", wood);
    reward.equipmentConfig = engine::AssetRef<EquipmentConfig>("Boots", boots);
    reward.qualityGrade = {ItemQuality::Great, Grade::GradeI};
    reward.seconds = 3600;
    reward.preferred = true;
    reward.itemType = ItemType::Gloves;

    reward.rewardType = RewardType::Resource;
    const auto resource = reward.ToItemPack();
    const auto* resourcePack = dynamic_cast<const ResourcePack*>(resource.get());
    // The cast gives null both for a missing pack and for one of the wrong kind, so the test has
    // to stop here before the pointer is used.
    ASSERT_NE(resourcePack, nullptr);
    EXPECT_EQ(resourcePack->amount, 4);
    EXPECT_EQ(resourcePack->resource.Get(), wood.get());
    EXPECT_EQ(resourcePack->resourceType, ResourceTypeId::Unknown);

    reward.rewardType = RewardType::Equipment;
    const auto equipment = reward.ToItemPack();
    const auto* equipmentPack = dynamic_cast<const EquipmentPack*>(equipment.get());
    ASSERT_NE(equipmentPack, nullptr);
    EXPECT_EQ(equipmentPack->config.Get(), boots.get());
    EXPECT_EQ(equipmentPack->qualityGrade, reward.qualityGrade);
    EXPECT_EQ(equipmentPack->amount, 4);

    reward.rewardType = RewardType::IdleLoot;
    const auto idle = reward.ToItemPack();
    ASSERT_NE(dynamic_cast<const IdleLootPack*>(idle.get()), nullptr);
    EXPECT_EQ(dynamic_cast<const IdleLootPack&>(*idle).seconds, 3600);

    reward.rewardType = RewardType::RandomMaterial;
    const auto material = reward.ToItemPack();
    const auto* materialPack = dynamic_cast<const RandomMaterialPack*>(material.get());
    ASSERT_NE(materialPack, nullptr);
    EXPECT_TRUE(materialPack->key.empty());
    EXPECT_TRUE(materialPack->preferred);
    EXPECT_EQ(materialPack->amount, 4);

    reward.rewardType = RewardType::RandomEquipment;
    const auto random = reward.ToItemPack();
    const auto* randomPack = dynamic_cast<const RandomEquipmentPack*>(random.get());
    ASSERT_NE(randomPack, nullptr);
    EXPECT_EQ(randomPack->itemType, ItemType::Gloves);
    EXPECT_EQ(randomPack->qualityGrade, reward.qualityGrade);

    engine::LogCapture log;
    // A value with no pack kind gives null and an error naming the number, so callers of
    // ToItemPack must be ready for null.
    reward.rewardType = static_cast<RewardType>(9);
    EXPECT_EQ(reward.ToItemPack(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "9 not implemented"));
}

TEST(ItemPacks, AResourcePackGrantsItsCountAndKey) {
    const ResourceHolder holder = Pack(Config("Wood"), 6).ToItemHolder();
    EXPECT_EQ(holder.count, 6);
    EXPECT_EQ(holder.key, "Wood");
}

// An override item whose key has no configuration never becomes a pack without a resource.
TEST(ItemPacks, AnOverrideBecomesPacksOfItsKnownKeysInOrder) {
    DatabaseConfig database;
    auto wood = Config("Wood");
    auto firstMetal = Config("Metal");
    // Two assets share the configuration key "Metal" and the first listed must win. Items are
    // matched by that key and not by the asset name: "Wood" finds the asset named "Resource Wood".
    database.resourcesConfigs = {engine::AssetRef<ResourceBaseConfig>("Resource Wood", wood),
                                 engine::AssetRef<ResourceBaseConfig>("Resource Metal", firstMetal),
                                 engine::AssetRef<ResourceBaseConfig>("Metal 2", Config("Metal"))};
    ItemPackArrayOverride override;
    override.identifier = "offer";
    // The items are not in database order and the unknown key sits in the middle. {Metal 2, Nope
    // 1, Wood 5} must give Metal 2 then Wood 5: the order of the items is kept and the gap closes
    // up.
    for (const auto& [key, count] :
         std::vector<std::pair<std::string, int>>{{"Metal", 2}, {"Nope", 1}, {"Wood", 5}}) {
        ResourceHolder item;
        item.key = key;
        item.count = count;
        override.items.push_back(item);
    }
    engine::LogCapture log;
    const std::vector<ResourcePack> packs = override.ToResourcePacks(database);
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[0].resource.Get(), firstMetal.get());
    EXPECT_EQ(packs[0].amount, 2);
    EXPECT_EQ(packs[1].resource.Get(), wood.get());
    EXPECT_EQ(packs[1].amount, 5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Nope\""));
}

}  // namespace
}  // namespace game
