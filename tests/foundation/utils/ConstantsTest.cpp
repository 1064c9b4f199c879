/*
 * Guards constant tables, identifiers and small enum tests that other code and stored data rely on
 * by exact value. The tables are compared whole and in order, the identifiers against literal
 * text, and the enum helpers over ranges of raw numbers. A failure here usually means a value was
 * edited, and changing the expectation to match would hide a break with existing data.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>
#include <vector>

#include "foundation/contracts/world/MapTypeExtensions.h"
#include "foundation/utils/Constants.h"

namespace game {
namespace {

TEST(Constants, TablesHoldTheirEntriesInBuildOrder) {
    // Copying the table into a vector lets one comparison check its contents, length and order
    // together.
    std::vector<std::pair<int, std::string_view>> scenes(Constants::SceneIndexName().begin(),
                                                         Constants::SceneIndexName().end());
    EXPECT_EQ(scenes, (std::vector<std::pair<int, std::string_view>>{
                          {1, "Intro"},
                          {2, "DrivingIntro"},
                          {3, "TutorialZone"},
                          {4, "DrivingTutorialToHub"},
                          {5, "CampHub"},
                          {6, "Expedition"},
                          {7, "AirportHub"},
                          {8, "WendriksIslandHub"},
                          {9, "ZombieNests"},
                      }));
    std::vector<std::pair<MapType, std::string_view>> maps(Constants::MapTypeSceneName().begin(),
                                                           Constants::MapTypeSceneName().end());
    // Enum names and scene names are not interchangeable: ZombieNest loads ZombieNests, and
    // Driving loads DrivingIntro. The order also differs from the scene index table, where
    // Expedition comes before AirportHub.
    EXPECT_EQ(maps, (std::vector<std::pair<MapType, std::string_view>>{
                        {MapType::TutorialZone, "TutorialZone"},
                        {MapType::CampHub, "CampHub"},
                        {MapType::AirportHub, "AirportHub"},
                        {MapType::WendriksIslandHub, "WendriksIslandHub"},
                        {MapType::Expedition, "Expedition"},
                        {MapType::ZombieNest, "ZombieNests"},
                        {MapType::Driving, "DrivingIntro"},
                        {MapType::DrivingToCampHub, "DrivingTutorialToHub"},
                    }));
    EXPECT_EQ(Constants::RepairableGUIDs().At(RepairableBuildingType::GasRefinery),
              "20f363e4-8ce9-4a48-91c5-e2c3011dd474");
    // The count catches an added entry that the single lookup above would miss.
    EXPECT_EQ(Constants::RepairableGUIDs().Count(), 3);

    // At throws for a key that has no entry instead of returning a default, so callers have to be
    // sure of the key or handle the exception. Scene numbering in the table starts at 1, which
    // makes 0 such a key.
    EXPECT_THROW(Constants::MapTypeSceneName().At(MapType::Unknown), std::out_of_range);
    EXPECT_THROW(Constants::SceneIndexName().At(0), std::out_of_range);
    EXPECT_THROW(Constants::RepairableGUIDs().At(RepairableBuildingType::Garage),
                 std::out_of_range);
}

TEST(Constants, ResourceTooltipKeys) {
    // Lookup matches the full key with its case: currency_coins finds SOFT_CURRENCY_INFO, while
    // Currency_Coins does not.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"currency_coins", "SOFT_CURRENCY_INFO"},
        {"currency_gems", "HARD_CURRENCY_INFO"},
        {"currency_key_gold", "GOLD_KEY_INFO"},
        {"currency_key_silver", "SILVER_KEY_INFO"},
        {"currency_key_platinum", "PLATINUM_KEY_INFO"},
        {"PerkBooster", "PERK_BOOSTER_INFO"},
        {"material_scrap_random", "RANDOM_SCRAP_INFO"},
        {"RANDOM_EQUIPMENT_KEY", "RANDOM_EQUIPMENT_INFO"},
        {"RANDOM_GREAT_EQUIPMENT_KEY", "RANDOM_GREAT_EQUIPMENT_INFO"},
        {"RANDOM_POWERFUL_EQUIPMENT_KEY", "RANDOM_POWERFUL_EQUIPMENT_INFO"},
        {"Wood", ""},
        {"SpeedupTicket", ""},
        {"Currency_Coins", ""},
    };
    for (const auto& [key, tooltip] : cases) {
        EXPECT_EQ(Constants::Tooltips::GetResourceInfoString(key), tooltip) << key;
    }
}

TEST(Constants, IdentifiersKeepTheirExactText) {
    // Saves and shipped data hold these texts, odd spellings included.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {Constants::INSPECT_AIRPORT_FORKLIFT_GUID, Constants::INSPECT_GENERATOR_GUID},
        {Constants::OPEN_GARAGE_GATES_OBJECTIVE_GUID, Constants::GARAGE_UNLOCK_OBJECTIVE_GUID},
        {Constants::TOOL_CAMP_UPGRADED_LVL2_OBJECTIVE_ID, Constants::ASSEMBLE_RADIO_OBJECTIVE_GUID},
        {Constants::Configs::SkinsBattlepassColumnLabel, "config_skin_battleass_column"},
        {Constants::Shaders::LightGradientSurfSiluette, "LightGradientSurf_Siluette"},
        {Constants::ELECTRONIC_PARTS_RESOURCE_KEY, "Electronic parts"},
        {Constants::Analytics::SKIP_GARAGE_OBJECTIVE_PROGRESS_HARD_OUTCOME,
         "skip_garage_objective_hard_outcome"},
        {Constants::Prefabs::UI::ItemWidget, "Prefabs/UI/ItemWidget"},
        {Constants::Prefabs::UI::DiagnosisOverlay, "DiagnosisOverlay"},
        {Constants::Prefabs::UI::ResourceInfoDialog,
         "Assets/Prefabs/Dialogs/ResourceInfoDialog.prefab"},
        {Constants::Advertising::AD_REWARDED_DAILY_GEMS, "AD_REWARDED_DAILY_GEMS"},
        {Constants::GraphicsQuality::LowHardwaresCPU[0], "Adreno (TM) 308"},
        {Constants::GraphicsQuality::LowHardwaresCPU[1], "Mali"},
    };
    for (const auto& [constant, text] : cases) {
        // The loop stops for nothing, so one run reports all the constants that differ.
        EXPECT_EQ(constant, text);
    }
    EXPECT_EQ(Constants::Analytics::IntroductionSteps::TutorialTruck_CompletelyFixed, 60);
    // Only the first ten characters are fixed, namely the label, a space and three line breaks;
    // the rest of the body may change freely.
    EXPECT_EQ(Constants::Support::SupportEmailBody.substr(0, 10), "Issue: \n\n\n");
}

TEST(MapTypeExtensions, TestTheLowerCaseValueName) {
    struct Case {
        int number;
        bool hub;
        bool driving;
    };
    // The raw numbers tie the results to the enum's numeric values, so reordering its members
    // would fail here. Number 7 is both a hub and driving, which means the two tests do not
    // exclude each other and callers must not treat them as alternatives. The cast of -1 checks
    // that a negative number is neither.
    const Case cases[] = {
        {0, true, false},  {1, false, false}, {2, false, false},  {3, false, true},
        {4, true, false},  {5, true, false},  {6, false, false},  {7, true, true},
        {8, false, false}, {9, false, false}, {-1, false, false},
    };
    for (const Case& c : cases) {
        const auto mapType = static_cast<MapType>(c.number);
        EXPECT_EQ(MapTypeExtensions::IsHub(mapType), c.hub) << c.number;
        EXPECT_EQ(MapTypeExtensions::IsDriving(mapType), c.driving) << c.number;
    }
    // Zones 6, 7 and 8 are the locked ones in the range 0 to 9; the neighbours 5 and 9 check both
    // edges.
    for (int zone = 0; zone <= 9; ++zone) {
        EXPECT_EQ(ExpeditionZoneNameExtensions::IsLocked(static_cast<ExpeditionZoneName>(zone)),
                  zone >= 6 && zone <= 8)
            << zone;
    }
}

}  // namespace
}  // namespace game
