/*
 * Builds a small database of equipment and resources in memory, initialises it and checks its
 * lookups, its reports and the repairs it makes to bad data. The fixture's data holds one
 * duplicate id on purpose, and its order matters, because the first entry wins and listings follow
 * database order. Tests that need merge rules, challenges or converters add them afterwards, and
 * the merge rule clean-up test runs Init a second time. The tests at the end need no database:
 * they cover grade names and colours, decoration lookups and font presets.
 */
#include <gtest/gtest.h>

#include "config/records/CombatWeaponConfig.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/FontConfig.h"
#include "engine/core/Log.h"
#include "support/FakeLocalization.h"

namespace config_test {
namespace {

using namespace game;
using engine::AssetRef;
using engine::LogCapture;
using engine::LogLevel;

// Base is named by the caller and T is deduced, so a derived asset can be put into a list of
// references to its base.
template <typename Base, typename T>
AssetRef<Base> Ref(std::shared_ptr<T> asset) {
    // Copied before the asset is moved into the reference; after the move the pointer would be
    // null.
    std::string key = asset->name;
    return AssetRef<Base>(std::move(key), std::move(asset));
}

// Name and id are separate so that two pieces can share an id. The excluded list holds the quality
// grades the piece cannot come in.
std::shared_ptr<BodyEquipmentConfig> Body(std::string name, std::string id, ItemType type,
                                          std::vector<QualityGrade> excluded = {}) {
    auto config = std::make_shared<BodyEquipmentConfig>();
    config->name = std::move(name);
    config->Id = std::move(id);
    config->itemType = type;
    config->excludeQualities = std::move(excluded);
    return config;
}

std::shared_ptr<CombatWeaponConfig> Weapon(std::string name, std::string id) {
    // No item type is set, yet the tests find this config under Weapon: the type comes with the
    // class.
    auto config = std::make_shared<CombatWeaponConfig>();
    config->name = std::move(name);
    config->Id = std::move(id);
    return config;
}

template <typename T>
std::shared_ptr<T> Resource(std::string key) {
    auto config = std::make_shared<T>();
    // Name and key get the same text, so the reference's own key, which Ref takes from the name,
    // matches as well.
    config->key = config->name = std::move(key);
    return config;
}

std::vector<std::string> Names(const std::vector<const EquipmentConfig*>& configs) {
    std::vector<std::string> names;
    for (const auto* config : configs) {
        names.push_back(config->name);
    }
    return names;
}

class DatabaseConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order is part of the test data: Second Shirt repeats the id of Shirt and has to come
        // later to lose. The common pointer type lets one list hold garments and the weapon.
        for (auto config : std::vector<std::shared_ptr<EquipmentConfig>>{
                 Body("Shirt", "id-shirt", ItemType::Shirt),
                 Weapon("Pistol", "id-pistol"),
                 Body("Boots", "id-boots", ItemType::Boots,
                      {{ItemQuality::R_Grade_Epic, Grade::GradeII}}),
                 Body("Second Shirt", "id-shirt", ItemType::Shirt),
                 Body("Gloves", "id-gloves", ItemType::Gloves),
                 Body("Pants", "id-pants", ItemType::Pants, {{ItemQuality::Epic, Grade::GradeI}}),
             }) {
            database_.equipment.push_back(Ref<EquipmentConfig>(config));
        }
        auto bootsScrap = Resource<MaterialResourceConfig>("material_scrap_boots");
        // Only this scrap gets an item type. The random and weapon scraps below keep their
        // default, so a search for Boots must not stop at one of them.
        bootsScrap->itemType = ItemType::Boots;
        auto randomScrap = Resource<MaterialResourceConfig>("material_scrap_random");
        auto weaponScrap = Resource<MaterialResourceConfig>("material_scrap_weapon");
        auto token = Resource<TokenResourceConfig>("token_boots_epic");
        token->itemType = ItemType::Boots;
        token->quality = {ItemQuality::Epic, Grade::GradeIII};
        database_.resourcesConfigs = {
            Ref<ResourceBaseConfig>(Resource<CurrencyResourceConfig>("currency_coins")),
            Ref<ResourceBaseConfig>(randomScrap),
            Ref<ResourceBaseConfig>(bootsScrap),
            Ref<ResourceBaseConfig>(token),
            Ref<ResourceBaseConfig>(weaponScrap),
        };
        LogCapture capture;
        // Runs after both lists are filled, since it goes through the equipment and reports the
        // repeated id.
        database_.Init();
        EXPECT_TRUE(capture.Contains(
            LogLevel::Warning,
            "equipment Second Shirt has the id id-shirt of Shirt; the first is kept"));
    }

    DatabaseConfig database_;
};

TEST_F(DatabaseConfigTest, TheFirstConfigOfAnIdWinsAndDuplicatesAreReportedBothWays) {
    // Losing the id does not remove Second Shirt from the database; the listings by type still
    // contain it.
    EXPECT_EQ(database_.FindEquipmentConfig("id-shirt").name, "Shirt");
    // The lookup returns a reference, so it has no null to give for an unknown id and throws.
    EXPECT_THROW(database_.FindEquipmentConfig("id-none"), std::out_of_range);
    LogCapture capture;
    database_.FindDuplicates();
    // One entry for each direction: Shirt finds Second Shirt and Second Shirt finds Shirt. An item
    // is not reported against itself.
    EXPECT_EQ(capture.Entries().size(), 2u);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Shirt and Second Shirt have same id"));
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Second Shirt and Shirt have same id"));
}

TEST_F(DatabaseConfigTest, EquipmentByTypeKeepsDatabaseOrder) {
    // Garments matches several item types at once: shirts, boots, gloves and pants pass, and the
    // pistol is left out.
    EXPECT_EQ(Names(database_.FindEquipmentsOfType(ItemType::Garments)),
              (std::vector<std::string>{"Shirt", "Boots", "Second Shirt", "Gloves", "Pants"}));
    EXPECT_EQ(Names(database_.FindEquipmentsOfType(ItemType::Weapon)),
              (std::vector<std::string>{"Pistol"}));
    EXPECT_EQ(Names(database_.FindEquipmentsOfType(ItemType::Shirt)),
              (std::vector<std::string>{"Shirt", "Second Shirt"}));
    // Pants can come in Epic; Boots cannot come in an R grade of any grade.
    EXPECT_EQ(Names(database_.GetRGradeEquipmentConfigs()),
              (std::vector<std::string>{"Shirt", "Pistol", "Second Shirt", "Gloves", "Pants"}));
}

TEST_F(DatabaseConfigTest, ResourceLookups) {
    std::vector<std::string> scrap;
    // Of the five resources, the coins and the token are no scrap, and the random scrap is left
    // out although its key has the same prefix. Two remain, in database order.
    for (const auto* material : database_.GetAllScrapResources()) {
        scrap.push_back(material->key);
    }
    EXPECT_EQ(scrap, (std::vector<std::string>{"material_scrap_boots", "material_scrap_weapon"}));
    const std::vector<std::string> apart = {"material_scrap_weapon"};
    ASSERT_EQ(database_.GetAllScrapResources(&apart).size(), 1u);
    EXPECT_EQ(database_.FindMaterialConfig(ItemType::Boots)->key, "material_scrap_boots");
    EXPECT_EQ(database_.FindMaterialConfig(ItemType::Head), nullptr);
    // The token is stored with grade III, but the search takes a quality without a grade, so the
    // grade plays no part in the match.
    EXPECT_EQ(database_.FindTokenConfig(ItemType::Boots, ItemQuality::Epic)->key,
              "token_boots_epic");
    EXPECT_EQ(database_.FindTokenConfig(ItemType::Boots, ItemQuality::Legendary), nullptr);
    EXPECT_EQ(database_.FindResourceConfig("currency_coins")->key, "currency_coins");
    // Keys are matched by exact case.
    EXPECT_EQ(database_.FindResourceConfig("Currency_Coins"), nullptr);
}

TEST_F(DatabaseConfigTest, MergeRulesThatCannotServeAndLaterRulesOfAGradeAreDroppedAtInit) {
    // Makes a rule whose ingredients all have the quality of the first item. The last argument is
    // how many of them it asks for, and 0 gives a rule without ingredients.
    const auto rule = [](std::string name, QualityGrade first, QualityGrade result,
                         int ingredients) {
        auto config = std::make_shared<MergeRulesConfig>();
        config->name = std::move(name);
        config->firstItemQuality.quality = first;
        config->result = result;
        config->mergeQualites.assign(static_cast<std::size_t>(ingredients), MergeRule{first});
        return Ref<MergeRulesConfig>(config);
    };
    const QualityGrade common{ItemQuality::Common, Grade::GradeI};
    const QualityGrade fine{ItemQuality::Fine, Grade::GradeI};
    const QualityGrade powerfulII{ItemQuality::Powerful, Grade::GradeII};
    // The refused rules stand before good ones of the same grade: Free before Common, Sideways and
    // Downwards before Powerful II. A refused rule must therefore not claim its grade. Second
    // Common is valid in itself and is dropped only because Common already serves that grade.
    database_.mergeRules = {
        rule("Free", common, fine, 0),
        rule("Sideways", powerfulII, powerfulII, 2),
        rule("Downwards", powerfulII, {ItemQuality::Powerful, Grade::GradeI}, 2),
        rule("Common", common, fine, 2),
        rule("Second Common", common, {ItemQuality::Great, Grade::GradeI}, 2),
        rule("Powerful II", powerfulII, {ItemQuality::Powerful, Grade::GradeIII}, 1),
    };
    LogCapture log;
    // The second Init on this database, after the one in the fixture. It removes the dropped rules
    // from the list itself, which is why the loop below can read the survivors there.
    database_.Init();
    std::vector<std::string> kept;
    for (const auto& config : database_.mergeRules) {
        kept.push_back(config.Get()->name);
    }
    EXPECT_EQ(kept, (std::vector<std::string>{"Common", "Powerful II"}));
    EXPECT_TRUE(log.Contains("merge rule Free is refused: it names no ingredient"));
    EXPECT_TRUE(log.Contains("merge rule Sideways is refused: its result is not above"));
    EXPECT_TRUE(log.Contains("merge rule Downwards is refused"));
    EXPECT_TRUE(log.Contains("merge rule Second Common is ignored"));
    // Common gives Fine; had the later rule won, the result would be Great.
    EXPECT_EQ(database_.GetMergeRule(common)->result, fine);
}

TEST_F(DatabaseConfigTest, MergeRulesChallengesAndConverters) {
    auto rule = std::make_shared<MergeRulesConfig>();
    rule->name = "fine II";
    rule->firstItemQuality.quality = {ItemQuality::Fine, Grade::GradeII};
    // Added after Init and found without calling it again, so the lookup does not depend on rules
    // being present at that time.
    database_.mergeRules.push_back(Ref<MergeRulesConfig>(rule));
    EXPECT_EQ(database_.GetMergeRule({ItemQuality::Fine, Grade::GradeII}), rule.get());
    // The grade counts as well as the quality: a rule for Fine II does not serve Fine I.
    EXPECT_EQ(database_.GetMergeRule({ItemQuality::Fine, Grade::GradeI}), nullptr);

    auto weekly = std::make_shared<ChallengeConfig>();
    weekly->name = "weekly";
    weekly->Id = "guid-1";
    database_.weeklyChallenges.push_back(Ref<ChallengeConfig>(weekly));
    EXPECT_EQ(database_.FindChallengeConfig("guid-1", ChallengeType::Weekly), weekly.get());
    // The id exists, but in the weekly list. The challenge type picks the list to search.
    EXPECT_EQ(database_.FindChallengeConfig("guid-1", ChallengeType::Daily), nullptr);

    auto wood = std::make_shared<ResourceConfig>();
    wood->key = "Wood";
    auto converter = std::make_shared<ResourceConverterConfig>();
    converter->name = "Converter Wood";
    converter->convertFrom = engine::AssetRef<ResourceConfig>("Resource Wood", wood);
    database_.converterConfigs.items.push_back(Ref<ConverterConfig>(converter));
    // The search goes by the key of the resource converted from, Wood, not by the converter's name
    // or the reference key Resource Wood.
    EXPECT_EQ(database_.GetConverterConfig("Wood"), converter.get());
    LogCapture capture;
    EXPECT_EQ(database_.GetConverterConfig("Gas"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Converter config of type Gas not found"));
}

TEST_F(DatabaseConfigTest, EquipmentInfoListsTheHighestItemTypeFirst) {
    LogCapture capture;
    database_.PrintEquipmentInfo();
    ASSERT_EQ(capture.Entries().size(), 1u);
    const std::string& text = capture.Entries()[0].message;
    // With a start position of 0, rfind can match only at the beginning, so this is a test for a
    // prefix.
    EXPECT_EQ(text.rfind("Equipment:\n**Boots (Boots)**\nid-boots\n", 0), 0u) << text;
    EXPECT_LT(text.find("**Gloves (Gloves)**"), text.find("**Pants (Pants)**"));
    // Both have the same item type, so the order between them falls back to the database's.
    EXPECT_LT(text.find("**Shirt (Shirt)**"), text.find("**Second Shirt (Shirt)**"));
    EXPECT_NE(text.find("**Pistol (Weapon)**\nid-pistol\n"), std::string::npos);
}

TEST(GradeVisualsTest, NamesAndLookups) {
    // Underscores turn into spaces, and the grade follows as a Roman numeral except for grade I,
    // which is left off.
    const std::vector<std::pair<QualityGrade, std::string>> names = {
        {{ItemQuality::Great, Grade::GradeI}, "Great"},
        {{ItemQuality::R_Grade_Powerful, Grade::GradeIII}, "R Grade Powerful III"},
        {{ItemQuality::Common, Grade::GradeI}, "Common"},
        {{ItemQuality::Legendary, Grade::GradeII}, "Legendary II"},
        {{ItemQuality::R_Grade_Legendary, Grade::GradeIV}, "R Grade Legendary IV"},
    };
    for (const auto& [quality, name] : names) {
        GradeVisuals visuals;
        visuals.quality = quality;
        EXPECT_EQ(visuals.GetName(), name);
    }

    DecorationConfig decoration;
    decoration.gradeVisuals.resize(2);
    decoration.gradeVisuals[0].quality = {ItemQuality::Fine, Grade::GradeI};
    decoration.gradeVisuals[1].quality = {ItemQuality::Fine, Grade::GradeII};
    decoration.gradeVisuals[1].itemBackground = "fine-2";
    // Both entries are Fine, so only a match on the grade as well can return the second one.
    EXPECT_EQ(decoration.GetGradeVisuals({ItemQuality::Fine, Grade::GradeII})->itemBackground,
              "fine-2");
    EXPECT_EQ(decoration.GetGradeVisuals({ItemQuality::Epic, Grade::GradeI}), nullptr);
    const DecorationConfig copy = decoration;  // the cache stays valid in a copy
    // Compares addresses: the copy must return its own element. A cache of pointers carried over
    // from the original would point into the original's vector.
    EXPECT_EQ(copy.GetGradeVisuals({ItemQuality::Fine, Grade::GradeII}), &copy.gradeVisuals[1]);

    DecorationConfig twice;
    twice.gradeVisuals.resize(2);
    // Two default entries have the same quality grade. That ambiguity is reported by an exception
    // on lookup, rather than by picking one.
    EXPECT_THROW(twice.GetGradeVisuals({}), std::invalid_argument);

    decoration.weaponIcon = "weapon";
    decoration.ultimateIcon = "ultimate";
    EXPECT_EQ(decoration.GetEquipmentTypeIcon(ItemType::Weapon), "weapon");
    // A type without an icon of its own here, Resource, gets the ultimate icon.
    EXPECT_EQ(decoration.GetEquipmentTypeIcon(ItemType::Resource), "ultimate");
}

TEST(GradeVisualsTest, ColorGradeIsTheLocalizedQualityInTheTextColour) {
    test_support::FakeLocalization localization;
    // The keys are the quality names in capitals. Epic is left out so that the last case has no
    // text to find.
    localization.texts = {{"GREAT", "Great!"}, {"R_GRADE_POWERFUL", "R Powerful"}};
    localization.untranslatedPrefix = "?";
    struct Case {
        QualityGrade quality;
        engine::Color textColor;
        std::string text;
    };
    // The colour is written as red, green, blue and alpha in two hex digits each. An alpha of 0.5
    // is 127.5 of 255, rounded up to 128, which is 80.
    const std::vector<Case> cases = {
        {{ItemQuality::Great, Grade::GradeI},
         {1.0f, 0.0f, 0.0f, 1.0f},
         "<color=#FF0000FF>Great!</color>"},
        {{ItemQuality::R_Grade_Powerful, Grade::GradeIII},
         {0.0f, 1.0f, 0.0f, 0.5f},
         "<color=#00FF0080>R Powerful III</color>"},
        // A quality without a text shows its key, still with the grade.
        {{ItemQuality::Epic, Grade::GradeII},
         {0.0f, 0.0f, 0.0f, 0.0f},
         "<color=#00000000>?EPIC II</color>"},
    };
    for (const Case& c : cases) {
        GradeVisuals visuals;
        visuals.quality = c.quality;
        visuals.textColor = c.textColor;
        EXPECT_EQ(visuals.GetColorGrade(localization), c.text);
    }
}

TEST(FontConfigTest, PresetOfAFontOrAnEmptyOneLogged) {
    FontConfig fonts;
    fonts.fonts = {{"Fonts/Main", "Main overlay"}, {"Fonts/Main", "Later overlay"}};
    // The font is listed twice and the first preset wins.
    EXPECT_EQ(fonts.GetFontPreset("Fonts/Main").overlayMaterial, "Main overlay");
    LogCapture capture;
    // A missing font yields a preset with empty members, so callers can go on using it; the logged
    // error is the sign of the miss.
    const FontPresets none = fonts.GetFontPreset("Fonts/Other");
    EXPECT_TRUE(none.fontAsset.empty() && none.overlayMaterial.empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Font preset for Fonts/Other not found"));
}

}  // namespace
}  // namespace config_test
