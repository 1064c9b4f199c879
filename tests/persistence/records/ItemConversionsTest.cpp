/*
 * Covers the conversions from live items and configured packs to the plain shapes used for saving,
 * for data transfer and for analytics. Config and Pack supply small resources with their assets
 * already attached, so nothing has to be loaded. The conversions differ in how they treat empty
 * amounts, null entries and the new flag, and the tests pin down those differences.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "persistence/records/ItemConversions.h"

namespace game {
namespace {

std::shared_ptr<ResourceConfig> Config(const std::string& key) {
    auto config = std::make_shared<ResourceConfig>();
    config->key = key;
    return config;
}

ResourcePack Pack(const std::string& key, int amount) {
    ResourcePack pack;
    pack.amount = amount;
    pack.resource = engine::AssetRef<ResourceBaseConfig>(key, Config(key));
    return pack;
}

// A Resource passes on its own new flag, which is false unless set. Packs and upgrade costs have
// none to pass on and come out marked new.
TEST(ItemConversions, ResourcesAndPacksBecomeSavedEntriesAndData) {
    Resource wood(Config("Wood"), 7);
    wood.SetIsNew(true);
    EXPECT_EQ(Extensions::ToResourceInfo(wood), ResourceInfo("Wood", 7, true));
    EXPECT_EQ(Extensions::ToResourceInfo(Pack("Metal", 3)), ResourceInfo("Metal", 3, true));
    UpgradeResources cost;
    cost.resource = engine::AssetRef<ResourceBaseConfig>("Pipe", Config("Pipe"));
    cost.amount = 4;
    EXPECT_EQ(Extensions::ConvertToResourceInfoList({cost}),
              (std::vector<ResourceInfo>{{"Pipe", 4, true}}));
    EXPECT_EQ(Extensions::ToResourceInfoList({Resource(Config("Wood"), 1), Resource("Gas", 2)}),
              (std::vector<ResourceInfo>{{"Wood", 1, false}, {"Gas", 2, false}}));
    // A list of packs keeps its zero amounts, unlike the stock map in the next test.
    EXPECT_EQ(Extensions::ToResourceDataList(
                  std::vector<ResourcePack>{Pack("Wood", 0), Pack("Metal", 2)}),
              (std::vector<ResourceData>{{"Wood", 0}, {"Metal", 2}}));
}

TEST(ItemConversions, OnlyHeldResourcesOfAStockBecomeData) {
    // Zero and negative amounts are both dropped, leaving "b" with 3.
    const std::map<std::string, std::shared_ptr<Resource>> stock = {
        {"a", std::make_shared<Resource>("a", 0)},
        {"b", std::make_shared<Resource>("b", 3)},
        {"c", std::make_shared<Resource>("c", -1)},
    };
    EXPECT_EQ(Extensions::ToResourceDataList(stock), (std::vector<ResourceData>{{"b", 3}}));
}

TEST(ItemConversions, EquipmentBecomesItsTransferShapes) {
    auto config = std::make_shared<BodyEquipmentConfig>();
    // Id and name differ on purpose: EquipmentData takes the Id, while the analytics records take
    // the name.
    config->Id = "boots-id";
    config->name = "Hiking Boots";
    EquipmentPack pack;
    pack.config = engine::AssetRef<EquipmentConfig>("Hiking Boots", config);
    pack.qualityGrade = {ItemQuality::Epic, Grade::GradeIII};
    EXPECT_EQ(Extensions::ToEquipmentData(pack),
              EquipmentData("boots-id", {ItemQuality::Epic, Grade::GradeIII}));

    Equipment worn;
    worn.ID = "worn";
    worn.quality = {ItemQuality::R_Grade_Powerful, Grade::GradeII};
    // A stored level of 0 has to appear as 1 in the records below.
    worn.upgradeLevel = 0;
    worn.SetConfig(config);
    Equipment spare = worn;
    spare.ID = "spare";
    const auto isWorn = [](const Equipment& piece) { return piece.ID == "worn"; };
    // The null in the middle is skipped, so three pointers give two records in their original
    // order.
    const std::vector<const Equipment*> pieces = {&worn, nullptr, &spare};
    const auto records = Extensions::ToEquipmentAnalyticsData(&pieces, isWorn);
    ASSERT_TRUE(records.has_value());
    EXPECT_EQ(*records, (std::vector<EquipmentAnalyticsData>{
                            {"Hiking Boots", "R_Grade_Powerful", "GradeII", 1, true},
                            {"Hiking Boots", "R_Grade_Powerful", "GradeII", 1, false}}));
    // The cast picks the list overload, since a bare nullptr would also fit the one taking a
    // single piece. A null list gives no value at all, which differs from an empty list of
    // records.
    EXPECT_FALSE(Extensions::ToEquipmentAnalyticsData(
                     static_cast<const std::vector<const Equipment*>*>(nullptr), isWorn)
                     .has_value());
    // The empty predicate must not be called; the piece counts as not worn even though its ID is
    // "worn".
    EXPECT_FALSE(Extensions::ToEquipmentAnalyticsData(&worn, {})->IsEquipped)
        << "no player in the scene: nothing is worn";

    Resource wood("Wood", 1);
    // The result holds pointers to the original pieces, not copies, so it is usable only as long
    // as they live.
    EXPECT_EQ(Extensions::ToEquipmentList({&wood, &worn, &spare}),
              (std::vector<const Equipment*>{&worn, &spare}));
}

TEST(ItemConversions, TheEquipmentTypesAreTheSixSlotsWhateverTheArgument) {
    // Both the members and their order are compared, so reordering the slots fails here too.
    // Passing Weapon does not narrow the result to one slot.
    const std::array<ItemType, 6> slots = {ItemType::Weapon, ItemType::Shirt, ItemType::Pants,
                                           ItemType::Gloves, ItemType::Boots, ItemType::Ultimate};
    for (const ItemType type : {ItemType::Resource, ItemType::Weapon, ItemType::None}) {
        EXPECT_EQ(Extensions::ToEquipmentTypes(type), slots);
    }
}

}  // namespace
}  // namespace game
