/*
 * Checks item configs on their own, without a database: the bonuses a piece of equipment gives at
 * each quality, the item type and defaults configs report, how two configs compare, and how bad
 * enumeration values in JSON are read. The JSON tests parse small texts and expect the read to
 * succeed, with the bad member set to its default and the error logged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/records/CombatWeaponConfig.h"
#include "config/records/EquipmentConfigs.h"
#include "config/records/LootTableConfig.h"
#include "engine/core/Log.h"
#include "engine/schema/Record.h"

namespace game {
namespace {

// The three bonuses that are not None differ from each other, so a state built from the wrong tier
// shows up in the comparison.
BodyEquipmentConfig Shirt() {
    BodyEquipmentConfig config;
    config.greatQualityBonus = EquipmentBonus::HpIncrease;
    config.powerfulQualityBonus = EquipmentBonus::MovementSpeedIncrease;
    config.epicQualityBonus = EquipmentBonus::None;
    config.legendaryQualityBonus = EquipmentBonus::HarvestSpeedIncrease;
    return config;
}

// Each quality reaches its tiers, highest first, with an entry even for a None bonus.
TEST(ItemConfigs, EachQualityGetsTheBonusStatesOfTheTiersItReaches) {
    const BonusState great{ItemQuality::Great, EquipmentBonus::HpIncrease};
    const BonusState powerful{ItemQuality::Powerful, EquipmentBonus::MovementSpeedIncrease};
    const BonusState epic{ItemQuality::Epic, EquipmentBonus::None};
    const BonusState legendary{ItemQuality::Legendary, EquipmentBonus::HarvestSpeedIncrease};
    struct Case {
        ItemQuality quality;
        std::vector<BonusState> expected;
    };
    // An R grade reaches the same tiers as its plain quality, so R_Grade_Epic gives the same three
    // states as Epic. Common and Fine lie below the first tier and give none.
    const std::vector<Case> cases = {
        {ItemQuality::Common, {}},
        {ItemQuality::Fine, {}},
        {ItemQuality::Great, {great}},
        {ItemQuality::Powerful, {powerful, great}},
        {ItemQuality::R_Grade_Powerful, {powerful, great}},
        {ItemQuality::Epic, {epic, powerful, great}},
        {ItemQuality::R_Grade_Epic, {epic, powerful, great}},
        {ItemQuality::Legendary, {legendary, epic, powerful, great}},
        {ItemQuality::R_Grade_Legendary, {legendary, epic, powerful, great}},
    };
    const BodyEquipmentConfig config = Shirt();
    // Starts with stale entries and is reused for every case, so GetBonuses has to replace the
    // content instead of appending. The first case, Common, must empty it.
    std::vector<BonusState> states = {great, great, great, great, great};
    for (const Case& c : cases) {
        config.GetBonuses(c.quality, states);
        EXPECT_EQ(states, c.expected) << static_cast<int>(c.quality);
    }
    // Unlike the list, this gives just the bonus of the tier itself: movement speed for the R
    // grade of Powerful, without the health bonus of Great below it.
    EXPECT_EQ(config.GetEquipmentBonus(ItemQuality::R_Grade_Powerful),
              EquipmentBonus::MovementSpeedIncrease);
    EXPECT_EQ(config.GetEquipmentBonus(ItemQuality::Fine), EquipmentBonus::None);
}

TEST(ItemConfigs, TheItemFaceOfEquipmentAndResources) {
    BodyEquipmentConfig gloves;
    gloves.itemType = ItemType::Gloves;
    EXPECT_TRUE(gloves.IsCombatEquipment());
    EXPECT_EQ(gloves.Type(), ItemType::Gloves);
    gloves.itemType = ItemType::Head;
    // Being a body equipment config is not enough; the item type decides, and Head is not among
    // the combat types.
    EXPECT_FALSE(gloves.IsCombatEquipment());
    EXPECT_TRUE(CombatWeaponConfig().IsCombatEquipment());
    EXPECT_EQ(gloves.Source(), SourceType::None);

    ResourceConfig wood;
    EXPECT_EQ(wood.Type(), ItemType::Resource);
    EXPECT_EQ(wood.informationalText, "INFO_TEXT");
    EXPECT_EQ(wood.inventoryDisplayOrder, 100);
    // The value 0.85 has no exact binary form, so it is compared with a tolerance.
    EXPECT_FLOAT_EQ(wood.lootDropScale, 0.85f);
    TokenResourceConfig token;
    token.itemType = ItemType::Pants;
    // A token reports the item type it is meant for, whereas a plain resource reports Resource.
    EXPECT_EQ(token.Type(), ItemType::Pants);
}

TEST(ItemConfigs, ResourceConfigurationsCompareTheirKindsMembers) {
    ResourceConfig a;
    a.key = "Wood";
    ResourceConfig b = a;
    EXPECT_TRUE(a.Equals(b));
    // Equality goes by the members but the hash by the object, so a hash lookup cannot be relied
    // on to find an equal copy.
    EXPECT_NE(a.Hash(), b.Hash()) << "two assets hash apart";
    b.widgetOrderPriority = 2;
    EXPECT_FALSE(a.Equals(b));
    MaterialResourceConfig material;
    material.key = "Wood";
    // Same key but a different kind. Both directions are checked because each side runs its own
    // comparison.
    EXPECT_FALSE(a.Equals(material));
    EXPECT_FALSE(material.Equals(a));
}

// A typo in data never reaches a switch as a stray number: the member takes its default and
// the log names the configuration and the member.
TEST(ItemConfigs, AnUnknownEnumerationValueTakesItsDefaultLogged) {
    struct Case {
        std::string json;
        std::string member;
    };
    // Each text has one bad member and leaves the others out, so after any of them all three
    // members must hold their defaults.
    const std::vector<Case> resourceCases = {
        {R"({"key":"Wood","tier":17})", "tier"},
        {R"({"key":"Wood","resourceType":99999})", "resourceType"},
        {R"({"key":"Wood","sourceType":1})", "sourceType"},
    };
    for (const Case& c : resourceCases) {
        engine::LogCapture log;
        ResourceConfig config;
        // A bad enumeration value does not fail the read; the log is the only sign of it.
        ASSERT_TRUE(engine::FromJson(c.json, config).Ok());
        EXPECT_EQ(config.tier, ResourceTier::Tier1);
        EXPECT_EQ(config.resourceType, ResourceTypeId::Unknown);
        EXPECT_EQ(config.sourceType, SourceType::None);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Wood\": " + c.member)) << c.json;
    }
    engine::LogCapture log;
    BodyEquipmentConfig body;
    // Two bad members in one record are both replaced and both logged, here under the Id, since
    // this kind of config is named by that and not by a key.
    ASSERT_TRUE(
        engine::FromJson(R"({"Id":"shirt","itemType":40,"epicQualityBonus":77})", body).Ok());
    EXPECT_EQ(body.itemType, ItemType::Shirt);
    EXPECT_EQ(body.epicQualityBonus, EquipmentBonus::None);
    EXPECT_TRUE(log.Contains("\"shirt\": itemType 40"));
    EXPECT_TRUE(log.Contains("\"shirt\": epicQualityBonus 77"));

    LootTableConfig loot;
    ASSERT_TRUE(
        engine::FromJson(R"({"loot":[{"lootType":3,"amount":2},{"lootType":12}]})", loot).Ok());
    // The unknown 12 costs the second row its loot type, not its place: both rows stay, and the
    // valid 3 in the first is untouched.
    ASSERT_EQ(loot.loot.size(), 2u);
    EXPECT_EQ(loot.loot[0].lootType, LootType::PerkBooster);
    EXPECT_EQ(loot.loot[1].lootType, LootType::Equipment);
}

}  // namespace
}  // namespace game
