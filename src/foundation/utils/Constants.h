/*
 * Holds fixed values that other code refers to by name, grouped in nested structs whose members
 * are all static, so no object is needed. A static constexpr member is implicitly inline, so wide
 * inclusion of this header needs no separate definitions. The text constants are std::string_view
 * over string literals, which live as long as the program, so copies of the views do not dangle.
 * The functions are defined in Constants.cpp, where tables built from these same constants answer
 * lookups by scene index, map type, building type and resource key.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/math/Vector3.h"
#include "foundation/contracts/hub/RepairableBuildingType.h"
#include "foundation/contracts/world/MapType.h"
#include "foundation/utils/ConstantTable.h"

namespace game {

// Names, keys, identifiers and numbers that the code and the shipped data and saves agree on.
// The values are identifiers: they stay exactly as they are, spelling included.
struct Constants {
    // Physics layers.
    static constexpr int DEFAULT_LAYER = 0;
    // The layer numbers are indexes, not bit masks. A mask for one layer is 1 << index, so
    // ENEMY_LAYER gives 1 << 11 = 2048. Passed directly as a mask, 11 is binary 1011 and would
    // select layers 0, 1 and 3 instead.
    static constexpr int UI_LAYER = 5;
    static constexpr int LOOT_LAYER = 6;
    static constexpr int GROUND_LAYER = 7;
    static constexpr int PLAYER_LAYER = 8;
    // A layer index like its neighbours, although the name lacks the _LAYER ending, so a search
    // for that ending misses it.
    static constexpr int BLOCK_MOVEMENT = 9;
    static constexpr int HIDABLE_BUILDING_LAYER = 10;
    static constexpr int ENEMY_LAYER = 11;
    static constexpr int EQUIPMENT_LAYER = 12;
    // The numbering jumps from 12 to 14. A loop from UI_LAYER to WALL_LAYER would therefore also
    // visit 13, a number that has no constant here.
    static constexpr int MOVEMENT_NO_VISION_LAYER = 14;
    static constexpr int TRIGGER_LAYER = 15;
    // Separate from UI_LAYER, so a mask for one does not cover the other. A mask for both is (1 <<
    // 5) | (1 << 16) = 32 + 65536 = 65568.
    static constexpr int UI_3D_VISUALS_LAYER = 16;
    static constexpr int WALL_LAYER = 17;

    // Scenes.
    static constexpr std::string_view BOOT_SCENE_NAME = "BootScene";
    // From here to SURVIVAL_ISLAND_SCENE_NAME, each name has an index constant below and a row in
    // SceneIndexName. BOOT_SCENE_NAME has neither, nor a row in MapTypeSceneName, so it is reached
    // only through its own constant.
    static constexpr std::string_view INTRO_SCENE_NAME = "Intro";
    // Constant and text use different words, so search for both when tracing a scene: this one is
    // "DrivingIntro", and MapTypeSceneName files it under MapType::Driving.
    static constexpr std::string_view CAR_SCENE_NAME = "DrivingIntro";
    static constexpr std::string_view TUTORIAL_ZONE_SCENE_NAME = "TutorialZone";
    static constexpr std::string_view TUTORIAL_TO_HUB_DRIVING_SCENE_NAME = "DrivingTutorialToHub";
    static constexpr std::string_view HUB_SCENE_NAME = "CampHub";
    static constexpr std::string_view EXPEDITION_SCENE_NAME = "Expedition";
    static constexpr std::string_view ZOMBIE_NESTS_SCENE_NAME = "ZombieNests";
    static constexpr std::string_view AIRPORT_SCENE_NAME = "AirportHub";
    // The text follows MapType::WendriksIslandHub rather than the constant's own name.
    // SceneIndexName and MapTypeSceneName both take it from here, so one edit changes the answer
    // of both tables.
    static constexpr std::string_view SURVIVAL_ISLAND_SCENE_NAME = "WendriksIslandHub";
    // The indexes do not follow the order of the names above: "ZombieNests" is declared before
    // "AirportHub" but has index 9 against 7. They must also stay distinct. If HUB_SCENE became 6,
    // a lookup of 6 would stop at the "CampHub" row, which is listed first, and never reach
    // "Expedition".
    static constexpr int INTRO_SCENE = 1;
    static constexpr int CAR_SCENE = 2;
    static constexpr int TUTORIAL_ZONE_SCENE = 3;
    static constexpr int TUTORIAL_TO_HUB_DRIVING_SCENE = 4;
    static constexpr int HUB_SCENE = 5;
    static constexpr int EXPEDITION_SCENE = 6;
    static constexpr int AIRPORT_SCENE = 7;
    static constexpr int SURVIVAL_ISLAND_SCENE = 8;
    static constexpr int ZOMBIE_NESTS_SCENE = 9;

    // Repairable buildings of the camp hub.
    static constexpr std::string_view OIL_PUMP_REPAIRABLE_GUID =
        "b3e52e29-5f79-4541-b5f2-ca84c5a89b2e";
    // GUIDs are kept as 36-character text: lower-case hexadecimal digits with hyphens and no
    // braces. A string_view compares character by character, so the same GUID in upper case or
    // without hyphens counts as different. Text from elsewhere has to be brought to this form
    // before it is compared.
    static constexpr std::string_view GAS_REFINERY_REPAIRABLE_GUID =
        "20f363e4-8ce9-4a48-91c5-e2c3011dd474";
    // RepairableGUIDs lists this id and the two above it under their building types. A further
    // building needs both a constant and a row there, because At throws for a type without a row.
    static constexpr std::string_view CAMP_BRIDGE_REPAIRABLE_GUID =
        "d4755253-3ed8-43eb-ac80-8b93560ff830";

    static constexpr std::string_view DEFAULT_COLLECTION = "Default";
    // The funnel steps UPGRADE_TOOL_TO_LVL_3_CLICKED and TOOL_LVL_3_CLAIMED spell out this same
    // level in their names. Nothing links them to this number, so a change here leaves those names
    // speaking of level 3.
    static constexpr int TUTORIAL_TOOL_LEVEL = 3;
    static constexpr int REQUIRED_TOOL_LEVEL_TO_UPGRADE = 20;
    // The two platforms have different sizes, 150 against 90, so layout code has to choose by
    // platform. The type carries no unit; a length added to one of these must already be in the
    // same unit.
    static constexpr float IOS_BANNER_SIZE = 150.0f;
    static constexpr float ANDROID_BANNER_SIZE = 90.0f;
    // Declared with its lower partner below. Used as the bounds of a clamp, the pair turns 8 into
    // 15 and 250 into 100 and leaves 40 alone. std::clamp requires the low bound not to exceed the
    // high one, so keep MIN_PARTICLES at or below this value.
    static constexpr int MAX_PARTICLES = 100;
    static constexpr int MIN_PARTICLES = 15;
    // Pattern letters, not strftime conversions: strftime would copy them out unchanged. Case
    // matters, since MM is the month and mm the minutes, and HH counts 24 hours, so five in the
    // afternoon is 17. With fields of fixed width ordered from year to second, sorting such texts
    // also sorts the times.
    static constexpr std::string_view DATE_FORMAT = "yyyy/MM/dd HH:mm:ss";
    // Taken as an absolute difference, this makes 1.00 and 1.02 equal but 1.00 and 1.03 different.
    // Such equality does not carry over: 1.00 matches 1.02 and 1.02 matches 1.04, yet 1.00 does
    // not match 1.04. It is also coarse near zero, where 0.01 would count as 0.
    static constexpr float FLOAT_COMPARISON_TOLERANCE = 0.025f;
    // Not the same text as RANDOM_SCRAP_KEY, which is "material_scrap_random". The tooltip table
    // is keyed by that one, so GetResourceInfoString(RANDOM_SCRAP) returns empty text.
    static constexpr std::string_view RANDOM_SCRAP = "RANDOM_SCRAP";
    // The name ends in _ID where others end in _GUID, but the value has the same GUID form and
    // follows the same exact comparison.
    static constexpr std::string_view CROSSBOW_CONFIG_ID = "b75138e6-1662-44b4-930f-3e304e68ab58";
    static constexpr std::string_view SCAVENGER_NPC_ID = "1f86031c-5285-4dfc-ac81-a9425960a057";

    // Keys of resource configurations and inventory resources.
    static constexpr std::string_view RANDOM_RESOURCES_KEY = "random_resources";
    // The prefix "currency_" covers coins and gems and also the silver, gold and platinum keys. A
    // prefix test meant for coins and gems would therefore catch the keys too; "currency_key_"
    // picks out the three keys alone.
    static constexpr std::string_view SOFT_CURRENCY_KEY = "currency_coins";
    static constexpr std::string_view HARD_CURRENCY_KEY = "currency_gems";
    static constexpr std::string_view PERK_BOOSTER_KEY = "PerkBooster";
    // The first KEY belongs to the item's name and the last one marks a lookup key. The tooltip
    // constants turn the words round: KEY_SILVER_KEY leads to SILVER_KEY_INFO.
    static constexpr std::string_view KEY_SILVER_KEY = "currency_key_silver";
    static constexpr std::string_view KEY_GOLD_KEY = "currency_key_gold";
    static constexpr std::string_view KEY_PLATINUM_KEY = "currency_key_platinum";
    // The five lower-case "random_equipment_" keys that start here have no rows in the tooltip
    // table, so GetResourceInfoString gives empty text for each of them.
    static constexpr std::string_view RANDOM_EQUIPMENT_COMMON_KEY = "random_equipment_common";
    static constexpr std::string_view RANDOM_EQUIPMENT_FINE_KEY = "random_equipment_fine";
    static constexpr std::string_view RANDOM_EQUIPMENT_GREAT_KEY = "random_equipment_great";
    static constexpr std::string_view RANDOM_EQUIPMENT_POWERFUL_KEY = "random_equipment_powerful";
    // A key of its own: "random_equipment_r_powerful" and "random_equipment_powerful" are
    // different texts, and an exact comparison keeps them apart.
    static constexpr std::string_view RANDOM_EQUIPMENT_R_POWERFUL_KEY =
        "random_equipment_r_powerful";
    // Word order decides which key is meant. RANDOM_POWERFUL_EQUIPMENT_KEY has a tooltip row,
    // while RANDOM_EQUIPMENT_POWERFUL_KEY above holds another text and has none; the two "great"
    // keys differ in the same way. The value here repeats the constant's name in full, including
    // the _KEY ending.
    static constexpr std::string_view RANDOM_POWERFUL_EQUIPMENT_KEY =
        "RANDOM_POWERFUL_EQUIPMENT_KEY";
    static constexpr std::string_view RANDOM_EQUIPMENT_KEY = "RANDOM_EQUIPMENT_KEY";
    static constexpr std::string_view RANDOM_GREAT_EQUIPMENT_KEY = "RANDOM_GREAT_EQUIPMENT_KEY";
    static constexpr std::string_view SPEED_UP_TICKET = "SpeedupTicket";
    static constexpr std::string_view BOSS_TOKEN_KEY = "BossToken";
    static constexpr std::string_view RANDOM_SCRAP_KEY = "material_scrap_random";
    static constexpr std::string_view GAS_RESOURCE_KEY = "Gas";
    // The text is "CrudeOil", while gas has the plain "Gas". A key cannot be worked out from the
    // constant's name, so pass the constant itself.
    static constexpr std::string_view OIL_RESOURCE_KEY = "CrudeOil";
    static constexpr std::string_view BRANCH_RESOURCE_KEY = "Branch";
    static constexpr std::string_view WOOD_RESOURCE_KEY = "Wood";
    // "Metal" is also the beginning of "MetalBars" and "MetalParts", as "Wood" is of "WoodenPlank"
    // and "Mutagen" of "MutagenBooster". Compare whole keys; a starts-with test for metal would
    // accept three different resources.
    static constexpr std::string_view METAL_RESOURCE_KEY = "Metal";
    static constexpr std::string_view METAL_BARS_RESOURCE_KEY = "MetalBars";
    static constexpr std::string_view PLASTIC_RESOURCE_KEY = "Plastic";
    static constexpr std::string_view RUBBER_RESOURCE_KEY = "Rubber";
    static constexpr std::string_view FABRIC_RESOURCE_KEY = "Fabric";
    static constexpr std::string_view METAL_PARTS_RESOURCE_KEY = "MetalParts";
    static constexpr std::string_view WOODEN_PLANK_RESOURCE_KEY = "WoodenPlank";
    static constexpr std::string_view PIPE_RESOURCE_KEY = "Pipe";
    static constexpr std::string_view WIRES_RESOURCE_KEY = "Wires";
    static constexpr std::string_view DUCT_TAPE_RESOURCE_KEY = "DuctTape";
    static constexpr std::string_view CERAMICS_RESOURCE_KEY = "Ceramics";
    static constexpr std::string_view LEATHER_RESOURCE_KEY = "Leather";
    // This key contains a space and a lower-case second word, unlike the joined form of
    // "MetalParts". Code that splits a list of keys at spaces would cut it in two.
    static constexpr std::string_view ELECTRONIC_PARTS_RESOURCE_KEY = "Electronic parts";
    static constexpr std::string_view SANDPAPER_RESOURCE_KEY = "Sandpaper";
    // Singular in the text, plural in the constant's name. Retyping the key from the name would
    // give "LightBulbs", which does not compare equal.
    static constexpr std::string_view LIGHT_BULBS_RESOURCE_KEY = "LightBulb";
    static constexpr std::string_view WELDING_FUEL_RESOURCE_KEY = "WeldingFuel";
    static constexpr std::string_view MOUNTING_PLATE_RESOURCE_KEY = "MountingPlate";
    static constexpr std::string_view HYDRAULIC_FLUID_RESOURCE_KEY = "HydraulicFluid";
    static constexpr std::string_view MICROCONTROLLER_RESOURCE_KEY = "Microcontroller";
    static constexpr std::string_view COIL_RESOURCE_KEY = "Coil";
    static constexpr std::string_view PISTON_RESOURCE_KEY = "Piston";
    static constexpr std::string_view GLASS_RESOURCE_KEY = "Glass";
    static constexpr std::string_view SUSPENSION_PARTS_RESOURCE_KEY = "SuspensionParts";
    static constexpr std::string_view ALUMINUM_RESOURCE_KEY = "Aluminum";
    static constexpr std::string_view POLYESTER_RESOURCE_KEY = "Polyester";
    static constexpr std::string_view CEMENT_RESOURCE_KEY = "Cement";
    static constexpr std::string_view CONCRETE_RESOURCE_KEY = "Concrete";
    static constexpr std::string_view AMMO_RESOURCE_KEY = "Ammo";
    static constexpr std::string_view BATTERY_RESOURCE_KEY = "Battery";
    static constexpr std::string_view DOG_TAG_RESOURCE_KEY = "DogTag";
    // Resource keys do not all end in _KEY: this one, the map piece, the two charm items and the
    // gas mask belong to the same group. Select by the listed constants, not by how their names
    // end.
    static constexpr std::string_view SUPPLIES_PIECE = "Supplies";
    static constexpr std::string_view MAP_PIECE = "MapPiece";
    static constexpr std::string_view CHARM_BOOK = "CharmBook";
    static constexpr std::string_view CHARM_POWDER = "CharmPowder";
    static constexpr std::string_view MUTAGEN_RESOURCE_KEY = "Mutagen";
    // The text has the plural "Nests" where the constant has the singular, the same plural as in
    // the scene name "ZombieNests".
    static constexpr std::string_view ZOMBIE_NEST_GAS_MASK = "ZombieNestsGasMask";
    static constexpr std::string_view MUTAGEN_BOOSTER_KEY = "MutagenBooster";

    // Checkpoint names of the tutorials.
    static constexpr std::string_view BREAKING_RESOURCE_TUTORIAL = "BreakingResourceTutorial";
    // The text repeats the constant's name in another casing, but neither is derived from the
    // other. Renaming the constant leaves the checkpoint text as it is; editing the text means
    // that a checkpoint recorded under the old text no longer compares equal.
    static constexpr std::string_view ULTIMATE_WEAPON_TUTORIAL = "UltimateWeaponTutorial";
    static constexpr std::string_view MOVEMENT_TUTORIAL = "MovementTutorial";
    static constexpr std::string_view BREAK_BUSH_TUTORIAL = "BreakBushTutorial";
    static constexpr std::string_view HARVEST_TOOL_TUTORIAL = "HarvestToolTutorial";
    static constexpr std::string_view INVENTORY_TUTORIAL = "InventoryTutorial";

    // Objectives, challenges and objects placed in scenes and configurations.
    static constexpr std::string_view TUTORIAL_MAKE_BOLTS = "3126a450-71f2-4494-a5c8-ad56c7fd136b";
    // The 12 exists in the name alone. The GUID carries no level, so code that needs the number
    // has to get it from another source.
    static constexpr std::string_view TUTORIAL_UPGRADE_WEAPON_TO_12 =
        "4c4ff51e-9e14-436c-b777-a63d8792f19c";
    static constexpr std::string_view CAMP_HUB_MAKE_COILS = "5bd02633-57b8-46a7-ac69-7ac72caac79e";
    static constexpr std::string_view AIRPORT_MAKE_POLYESTER =
        "c8591782-3d36-4054-be3c-6aac06dee9e9";
    static constexpr std::string_view AIRPORT_MAKE_CONCRETE =
        "5e329464-74ef-4f4e-99e3-f401f035a2aa";
    static constexpr std::string_view INVESTIGATE_CAMP_HUB_OBJECTIVE_GUID =
        "353d6c78-dd4d-4722-895a-ec80536307de";
    // Endings vary within this group: _OBJECTIVE, _GUID, _OBJECTIVE_GUID, _ID or none of them. The
    // ending does not change the form of the value, which is a GUID text throughout.
    static constexpr std::string_view TRADER_UNLOCKED_OBJECTIVE =
        "d8f07483-0fc5-499d-b901-7e8633e9d0ed";
    static constexpr std::string_view BROKEN_BARRIER_OBJECTIVE_GUID =
        "60665310-e8f4-4f08-922d-44826cdc7c80";
    static constexpr std::string_view PICKUP_GUN_OBJECTIVE_GUID =
        "91cb9138-c752-41df-896a-e96e8b8894c6";
    static constexpr std::string_view INVESTIGATE_TRUCK_OBJECTIVE_GUID =
        "a82cd9d8-8e18-47b3-b6f2-1e03312b6032";
    static constexpr std::string_view INITIAL_GUN_GUID = "80b66b6c-018a-4360-8d91-4834701c8ed4";
    static constexpr std::string_view UPGRADE_EQUIPMENT_CHALLENGE_GUID =
        "65798971-2445-4669-aaee-42788a315801";
    static constexpr std::string_view KILL_ZOMBIES_CHALLENGE =
        "b0f220b9-010b-4f5c-90f9-6c2eec6fc29f";
    static constexpr std::string_view UPGRADE_CRONDEL_TOOL_CHALLENGE_GUID =
        "8e6386f8-e275-4c3e-870e-a5d6290ec307";
    static constexpr std::string_view MERCHANT_UNLOCK_OBJECTIVE_GUID =
        "57458f77-efbb-48d6-9034-cb224a4d21a8";
    // The same GUID as OPEN_GARAGE_GATES_OBJECTIVE_GUID. Both names therefore refer to one
    // identifier: code that reacts to either reacts to both, and a change of one value without the
    // other separates them.
    static constexpr std::string_view GARAGE_UNLOCK_OBJECTIVE_GUID =
        "9a70fb47-9290-4312-b302-65202970b5a4";
    static constexpr std::string_view TRAIN_GATES_OBJECTIVE_GUID =
        "beeeed2f-fb66-4726-9fe9-574ea010c666";
    static constexpr std::string_view ASSEMBLE_TRAIN_GUID = "ffaf24e9-582a-4b6b-9835-5b03393aa404";
    // Five constants hold this GUID: this one, INVESTIGATE_GENERATOR and the three
    // INSPECT_AIRPORT_ ones for the water pump, forklift and generator. A comparison by value
    // cannot tell them apart. In a chain of tests the first match wins, and in a ConstantTable
    // keyed by them Find would return the first row for all five names.
    static constexpr std::string_view INSPECT_GENERATOR_GUID =
        "6636e547-8313-4e6a-b21b-d5d755bfff93";
    static constexpr std::string_view SCAVENGERS_BIKE_FIXED =
        "6719d03c-f234-48e6-8d21-0058e78429da";
    static constexpr std::string_view ENABLE_LIGHT_OBJECTIVE_GUID =
        "a8ddea24-0830-4be7-834e-84c8ef863377";
    static constexpr std::string_view INVESTIGATE_GENERATOR =
        "6636e547-8313-4e6a-b21b-d5d755bfff93";
    static constexpr std::string_view COURIER_ASSEMBLE_BAGS_OBJECTIVE_GUID =
        "a8e2b4fc-77c1-40d5-a00a-ce1c80f83ff5";
    // Not among the rows of RepairableGUIDs, which holds the three buildings declared near the
    // top. This id is reached through its constant, not through that table.
    static constexpr std::string_view REPAIRABLE_BUILDING_PLANE_WING =
        "3d221e55-3727-43cd-9b33-4968290585a8";
    static constexpr std::string_view OPEN_GARAGE_GATES_OBJECTIVE_GUID =
        "9a70fb47-9290-4312-b302-65202970b5a4";
    static constexpr std::string_view INSPECT_AIRPORT_WATER_PUMP_GUID =
        "6636e547-8313-4e6a-b21b-d5d755bfff93";
    static constexpr std::string_view INSPECT_AIRPORT_FORKLIFT_GUID =
        "6636e547-8313-4e6a-b21b-d5d755bfff93";
    static constexpr std::string_view INSPECT_AIRPORT_GENERATOR_GUID =
        "6636e547-8313-4e6a-b21b-d5d755bfff93";
    static constexpr std::string_view OPEN_ELECTRIC_ENEMY_DOOR_OBJECTIVE =
        "bffc2871-2bec-4651-9cb1-48de4c139ebe";
    static constexpr std::string_view ASSEMBLE_RADIO_OBJECTIVE_GUID =
        "490f30de-1e40-46a2-b098-e65896bf2a96";
    static constexpr std::string_view AIRPORT_OPEN_FIRST_GATES_OBJECTIVE =
        "94d06d22-bc90-4eb0-b42d-40c3c596e8be";
    static constexpr std::string_view AIRPORT_FIRST_ENTER_OBJECTIVE =
        "dce989ec-f00d-4971-b065-4e4976cd6a97";
    static constexpr std::string_view TOOL_CAMP_UPGRADED_LVL2_OBJECTIVE_ID =
        "490f30de-1e40-46a2-b098-e65896bf2a96";
    static constexpr std::string_view INVESTIGATE_FIELD_LAB_OBJECTIVE_GUID =
        "ebfa9fe0-e950-4232-b807-5927cb981e11";
    static constexpr std::string_view TALK_TO_SCIENTIST_OBJECTIVE_GUID =
        "4beb7671-7707-4e65-9094-609fcf4817a6";
    static constexpr std::string_view INVESTIGATE_SEWER_ENTRANCE =
        "4f9d1c40-ac67-4ab9-890b-3ebeb4c6afcd";

    // Scene names by build index.
    static const ConstantTable<int, std::string_view>& SceneIndexName();
    // Scene of each map type; Unknown has none.
    static const ConstantTable<MapType, std::string_view>& MapTypeSceneName();
    // GUIDs of the repairable buildings placed in the camp hub.
    static const ConstantTable<RepairableBuildingType, std::string_view>& RepairableGUIDs();

    // Localization keys of resource tooltips.
    struct Tooltips {
        // The INFO constants from here to RANDOM_EQUIPMENT_INFO are on the result side of a
        // lookup. A resource gets one of them only through a row in GetResourceInfoString, so
        // adding a constant here does not by itself change any answer.
        static constexpr std::string_view SOFT_CURRENCY_INFO = "SOFT_CURRENCY_INFO";
        static constexpr std::string_view HARD_CURRENCY_INFO = "HARD_CURRENCY_INFO";
        static constexpr std::string_view GOLD_KEY_INFO = "GOLD_KEY_INFO";
        static constexpr std::string_view SILVER_KEY_INFO = "SILVER_KEY_INFO";
        static constexpr std::string_view PLATINUM_KEY_INFO = "PLATINUM_KEY_INFO";
        static constexpr std::string_view RANDOM_SCRAP_INFO = "RANDOM_SCRAP_INFO";
        static constexpr std::string_view SPEED_TICKET_INFO = "SPEED_TICKET_INFO";
        static constexpr std::string_view PERK_BOOSTER_INFO = "PERK_BOOSTER_INFO";
        static constexpr std::string_view RANDOM_POWERFUL_EQUIPMENT_INFO =
            "RANDOM_POWERFUL_EQUIPMENT_INFO";
        static constexpr std::string_view RANDOM_GREAT_EQUIPMENT_INFO =
            "RANDOM_GREAT_EQUIPMENT_INFO";
        static constexpr std::string_view RANDOM_EQUIPMENT_INFO = "RANDOM_EQUIPMENT_INFO";
        // Both crate texts are patterns that need {0} filled in first. With 2 they become
        // "CRATE_2" and "CRATE_2_INFO". Fill both with the same value, or the label and the info
        // will belong to different crates.
        static constexpr std::string_view CRATE_TOOLTIP_LABEL = "CRATE_{0}";
        static constexpr std::string_view CRATE_TOOLTIP_INFO = "CRATE_{0}_INFO";

        // The tooltip key of a resource key (exact match), or the empty text.
        static std::string_view GetResourceInfoString(std::string_view key);
    };

    // Sources of currency movements.
    struct Analytics {
        // These texts identify where a currency movement came from, so two places that report the
        // same text cannot be told apart afterwards. A new source needs a text of its own.
        static constexpr std::string_view SKIP_PROGRESS_WITH_TICKETS = "skip_progress_with_tickets";
        static constexpr std::string_view SKIP_GENERIC_HARD_OUTCOME = "skip_generic_hard_outcome";
        static constexpr std::string_view SKIP_PRODUCE_WAIT_TIME_HARD_OUTCOME =
            "skip_produce_wait_time_hard_outcome";
        static constexpr std::string_view SKIP_TRADE_WAIT_TIME_HARD_OUTCOME =
            "skip_trade_wait_time_hard_outcome";
        static constexpr std::string_view GET_TRADER_MISSING_RESOURCE_HARD_OUTCOME =
            "get_trader_missing_resource_hard_outcome";
        static constexpr std::string_view GET_EXPEDITION_MISSING_RESOURCE_HARD_OUTCOME =
            "get_expedition_missing_resource_hard_outcome";
        static constexpr std::string_view GET_GARAGE_MISSING_RESOURCE_HARD_OUTCOME =
            "get_garage_missing_resource_hard_outcome";
        static constexpr std::string_view GET_TOOL_UPGRADE_MISSING_RESOURCE_HARD_OUTCOME =
            "get_tool_upgrade_missing_resource_hard_outcome";
        // The value is shorter than the name suggests: it reads
        // "skip_garage_objective_hard_outcome", without "progress". A filter on recorded data has
        // to use the value, not a lower-case copy of the name.
        static constexpr std::string_view SKIP_GARAGE_OBJECTIVE_PROGRESS_HARD_OUTCOME =
            "skip_garage_objective_hard_outcome";
        static constexpr std::string_view GET_RESOURCE_FROM_GAS_REFINERY_HARD_OUTCOME =
            "get_resource_from_gas_refinery_hard_outcome";
        // SCAVENGE here and SCAVENGERS below are two separate sources. Their texts differ by more
        // than case, "scavenge" against "SCAVENGERS", so they stay distinct even when case is
        // ignored.
        static constexpr std::string_view GET_SCAVENGE_MISSING_RESOURCE_HARD_OUTCOME =
            "get_scavenge_missing_resource_hard_outcome";
        // This value and the next are in upper case, unlike the snake-case values above. A
        // case-sensitive filter for "get_" or "skip_" passes over them.
        static constexpr std::string_view GET_SCAVENGERS_MISSING_RESOURCE_HARD_OUTCOME =
            "GET_SCAVENGERS_MISSING_RESOURCE_HARD_OUTCOME";
        static constexpr std::string_view SKIP_SCAVENGERS_OBJECTIVE_PROGRESS_HARD_OUTCOME =
            "SKIP_SCAVENGERS_OBJECTIVE_PROGRESS_HARD_OUTCOME";

        // Steps of the intro funnel.
        struct IntroductionSteps {
            // Zero is a real step, so it cannot also stand for "no step yet"; a variable that
            // starts at 0 would look as if the login had already been seen.
            static constexpr int PLAYER_SEE_LOGIN = 0;
            static constexpr int PLAY_AS_GUEST = 1;
            static constexpr int LOGIN_WITH_PROVIDER = 2;
            // The steps run without a gap from 0 to 23. Inserting one in the middle would shift
            // those after it, and numbers recorded earlier would then name different steps. A
            // number that has been reported should keep its step.
            static constexpr int SHOW_CAR_FINGER_TUTORIAL = 3;
            static constexpr int START_DRIVING_CAR = 4;
            static constexpr int CAR_CRASH_CINEMATIC_START = 5;
            static constexpr int MOVE_TUTORIAL_START = 6;
            static constexpr int PLAYER_STARTS_MOVING = 7;
            static constexpr int GUIDANCE_DESTROY_BUSH_STARTS = 8;
            static constexpr int DESTROY_BUSH_OBJECTIVE_CLICKED = 9;
            static constexpr int BUSH_DESTROYED = 10;
            static constexpr int UPGRADE_TOOL_OBJECTIVE_SHOWN = 11;
            static constexpr int UPGRADE_TOOL_OBJECTIVE_PRESSED = 12;
            static constexpr int POPUP_WITH_UPGRADE_REQUIREMENT_SHOWN = 13;
            static constexpr int UPGRADE_BUTTON_PRESSED = 14;
            static constexpr int CLAIM_BUTTON_PRESSED = 15;
            static constexpr int INVENTORY_BUTTON_PRESSED = 16;
            static constexpr int TOOL_BUTTON_IN_INVENTORY_PRESSED = 17;
            static constexpr int CLOSE_TOOL_INFO_PRESSED = 18;
            static constexpr int DESTROY_GATES_OBJECTIVE_SHOWN = 19;
            static constexpr int DESTROY_GATES_OBJECTIVE_PRESSED = 20;
            static constexpr int UPGRADE_TOOL_TO_LVL_3_CLICKED = 21;
            static constexpr int TOOL_LVL_3_CLAIMED = 22;
            static constexpr int GATES_DESTROYED = 23;
            // The numbering leaves the run here, going from 23 to 40 and then 60. A difference
            // between two numbers is therefore not a count of steps: 60 - 23 is 37, yet only two
            // steps follow GATES_DESTROYED. Compare numbers for order, not distance.
            static constexpr int TutorialTruck_AllBoltsDelivered = 40;
            static constexpr int TutorialTruck_CompletelyFixed = 60;
        };
    };

    // Ad placement identifiers.
    struct Advertising {
        // Written in lower-case snake form, whereas the other placements repeat their constant's
        // name in upper case. It is also distinct from AD_REWARDED_DOUBLE_DAMAGE, which names
        // another placement.
        static constexpr std::string_view TRIPLE_DAMAGE_REWARD_IDENTIFIER = "triple_damage_reward";
        // Placements for a missing resource do not share one prefix: this one, the nests one and
        // AD_START_SCAVENGE_GET_MISSING_RESOURCE lack "AD_REWARDED_", while the trader, garage and
        // scavengers ones have it. Match the ending "_GET_MISSING_RESOURCE" to find all of them.
        static constexpr std::string_view AD_ENTER_EXPEDITION_GET_MISSING_RESOURCE =
            "AD_ENTER_EXPEDITION_GET_MISSING_RESOURCE";
        static constexpr std::string_view AD_ENTER_NESTS_GET_MISSING_RESOURCE =
            "AD_ENTER_NESTS_GET_MISSING_RESOURCE";
        static constexpr std::string_view AD_TIMED_INTERSTITIAL = "AD_TIMED_INTERSTITIAL";
        static constexpr std::string_view AD_REWARDED_RESOURCE_CONVERSION =
            "AD_REWARDED_RESOURCE_CONVERSION";
        static constexpr std::string_view AD_REWARDED_RESOURCE_CRAFT_TABLE =
            "AD_REWARDED_RESOURCE_CRAFT_TABLE";
        static constexpr std::string_view AD_REWARDED_WEAPON_UPGRADE_SKIP =
            "AD_REWARDED_WEAPON_UPGRADE_SKIP";
        static constexpr std::string_view AD_REWARDED_RESOURCE_PILE = "AD_REWARDED_RESOURCE_PILE";
        static constexpr std::string_view AD_REWARDED_GENERIC_SKIP = "AD_REWARDED_GENERIC_SKIP";
        static constexpr std::string_view AD_REWARDED_DOUBLE_DAMAGE = "AD_REWARDED_DOUBLE_DAMAGE";
        static constexpr std::string_view AD_REWARDED_SKIP_TRADE_TIME =
            "AD_REWARDED_SKIP_TRADE_TIME";
        static constexpr std::string_view AD_REWARDED_PRODUCE_SKIP = "AD_REWARDED_PRODUCE_SKIP";
        static constexpr std::string_view AD_REWARDED_PRODUCE_OIL_SKIP =
            "AD_REWARDED_PRODUCE_OIL_SKIP";
        static constexpr std::string_view AD_REWARDED_PRODUCE_GAS_SKIP =
            "AD_REWARDED_PRODUCE_GAS_SKIP";
        static constexpr std::string_view AD_REWARDED_FREE_COINS = "AD_REWARDED_FREE_COINS";
        // This text is the beginning of AD_REWARDED_FREE_SUPPLY_BETTER. Compare the whole
        // identifier, because a starts-with test would take the better supply for the plain one.
        static constexpr std::string_view AD_REWARDED_FREE_SUPPLY = "AD_REWARDED_FREE_SUPPLY";
        static constexpr std::string_view AD_REWARDED_FREE_SUPPLY_BETTER =
            "AD_REWARDED_FREE_SUPPLY_BETTER";
        static constexpr std::string_view AD_REWARDED_DAILY_GEMS = "AD_REWARDED_DAILY_GEMS";
        static constexpr std::string_view AD_REWARDED_TRADER_GET_MISSING_RESOURCE =
            "AD_REWARDED_TRADER_GET_MISSING_RESOURCE";
        static constexpr std::string_view AD_REWARDED_SKIP_GARAGE_OBJECTIVE_TIME =
            "AD_REWARDED_SKIP_GARAGE_OBJECTIVE_TIME";
        static constexpr std::string_view AD_REWARDED_GARAGE_GET_MISSING_RESOURCE =
            "AD_REWARDED_GARAGE_GET_MISSING_RESOURCE";
        static constexpr std::string_view AD_REWARDED_EXPEDITION_LOOT_MULTIPLIER =
            "AD_REWARDED_EXPEDITION_LOOT_MULTIPLIER";
        static constexpr std::string_view AD_REWARDED_SCAVENGERS_GET_MISSING_RESOURCE =
            "AD_REWARDED_SCAVENGERS_GET_MISSING_RESOURCE";
        static constexpr std::string_view AD_START_SCAVENGE_GET_MISSING_RESOURCE =
            "AD_START_SCAVENGE_GET_MISSING_RESOURCE";
        static constexpr std::string_view AD_REWARDED_SKIP_SCAVENGERS_OBJECTIVE_TIME =
            "AD_REWARDED_SKIP_SCAVENGERS_OBJECTIVE_TIME";
    };

    // Casing follows no single rule among these sound names: five begin in lower case and
    // "X3PowerUp" does not, and "speedupPowerUp" has a capital U where "damagePowerup" has none.
    // Pass the constant on rather than retyping the text.
    struct Sounds {
        static constexpr std::string_view SpeedupPowerUp = "speedupPowerUp";
        static constexpr std::string_view DamagePowerup = "damagePowerup";
        static constexpr std::string_view X3PowerUp = "X3PowerUp";
        static constexpr std::string_view PlayerFootstepSound = "playerFootstepSound";
        static constexpr std::string_view PlayerAttackCancel = "playerAttackCancel";
        static constexpr std::string_view PlayerWeaponSwing = "playerWeaponSwing";
    };

    // The second shader name is the first one plus "_Siluette", spelled exactly so. A starts-with
    // search for the plain shader also finds the silhouette one, so compare whole names.
    struct Shaders {
        static constexpr std::string_view LightGradientSurf = "LightGradientSurf";
        static constexpr std::string_view LightGradientSurfSiluette = "LightGradientSurf_Siluette";
    };

    // Configuration addresses and labels.
    struct Configs {
        // Spaces are part of this address and of the next two, while
        // "ObjectiveCameraFollowTargetConfig" has none. Code that trims, splits or joins addresses
        // has to leave them in place.
        static constexpr std::string_view TradeOffersConfigPath = "Trade Offers Config";
        static constexpr std::string_view TrainTradeOffersConfigPath = "Train Trade Offers Config";
        static constexpr std::string_view DefaultCameraFollowTargetConfigPath =
            "Default Camera Follow Target Config";
        static constexpr std::string_view ObjectiveCameraFollowTargetConfigPath =
            "ObjectiveCameraFollowTargetConfig";
        // The name says Harvesting, the address "HarvestToolConfig". CarVisualsConfig differs in
        // the same way, with "VehicleVisualsConfig" as its text, so search for the text when
        // looking for the asset.
        static constexpr std::string_view HarvestingToolConfig = "HarvestToolConfig";
        static constexpr std::string_view MerchantSellResourcesConfig =
            "MerchantSellResourcesConfig";
        // Constants ending in Label hold snake-case texts, and most of the others hold asset-style
        // names. EnemyAbilityConfig is an exception: its value "enemy_ability_configs" has the
        // form of a label although its name lacks the ending.
        static constexpr std::string_view ResourceConfigsLabel = "resource_config";
        static constexpr std::string_view EnemyConfigsLabel = "enemy_config";
        // The word "config" comes first for iap, offer and skin but last for resource, enemy, boss
        // and expedition. One pattern cannot produce them all: "offer_config" is not the label
        // that OfferConfigsLabel holds.
        static constexpr std::string_view IAPConfigsLabel = "config_iap";
        static constexpr std::string_view OfferConfigsLabel = "config_offer";
        // "config_skin" is also the beginning of the battle pass column label below. An exact
        // comparison is needed to select skins alone.
        static constexpr std::string_view SkinsConfigsLabel = "config_skin";
        static constexpr std::string_view SkinsBattlepassColumnLabel =
            "config_skin_battleass_column";
        static constexpr std::string_view BossLevelsConfigsLabel = "boss_config";
        static constexpr std::string_view Database = "Database";
        static constexpr std::string_view ExpeditionsConfigsLabel = "expedition_config";
        static constexpr std::string_view EnemyAbilityConfig = "enemy_ability_configs";
        static constexpr std::string_view GarageConfig = "GarageConfig";
        static constexpr std::string_view FontConfig = "FontConfig";
        static constexpr std::string_view CarVisualsConfig = "VehicleVisualsConfig";
        static constexpr std::string_view MerchantItemsConfig = "MerchantItemsConfig";
        static constexpr std::string_view ScavengersConfig = "ScavengersConfig";
        static constexpr std::string_view LightConfig = "LightConfig";
        // The trinkets have two entries: "TrinketsDatabase" here and the label "trinkets_config"
        // in TrinketsConfigLabel. They are different texts and cannot stand in for each other.
        // This one is also distinct from the plain "Database" above.
        static constexpr std::string_view TrinketDatabaseConfig = "TrinketsDatabase";
        static constexpr std::string_view BattlepassConfig = "BattlepassConfig";
        static constexpr std::string_view BattlepassPurchaseWidgetConfig =
            "BattlepassPurchaseWidgetConfig";
        static constexpr std::string_view ElectricBoxConfig = "ElectricBoxConfig";
        static constexpr std::string_view NotificationsInfoConfig = "NotificationsInfoConfig";
        static constexpr std::string_view ChallengeRewardsLabel = "challenge_rewards";
        static constexpr std::string_view TrinketsConfigLabel = "trinkets_config";
        static constexpr std::string_view PieceGatherConfigsLabel = "ui_piece_gathering_configs";
        static constexpr std::string_view TapAnimationsConfigsLabel = "ui_tap_animations_configs";
        static constexpr std::string_view FeatureUnlocksConfigsLabel = "ui_feature_unlocks_configs";
        // The underscore after "ZombieNests" is part of the address; most other config names here
        // are written without one.
        static constexpr std::string_view ZombieNestsVisualsConfig = "ZombieNests_VisualsConfig";
        static constexpr std::string_view RaceEventPlaceRewardConfigsLabel =
            "ui_race_event_place_reward_configs";
        static constexpr std::string_view NpcConfigsLabel = "npc_configs";
        static constexpr std::string_view NewFeatureConfigsLabel = "new_feature_config";
        static constexpr std::string_view MapConfigsLabel = "maps_configs";
        static constexpr std::string_view StatusConfigsLabel = "status_configs";
        static constexpr std::string_view ArtifactConfigsLabel = "artifact_configs";
        // Names the configuration of the gamble chest. The chest object has its own text,
        // Prefabs::Items::WorldEquipmentGambleChest, with the extra word "Equipment", so neither
        // can be derived from the other.
        static constexpr std::string_view WorldGambleChestConfigName = "WorldGambleChestConfig";
        static constexpr std::string_view AssetCollectionConfig = "AssetCollectionConfig";
    };

    // Asset addresses and labels.
    struct Prefabs {
        static constexpr std::string_view ResourcesDebugSavesFolder = "DebugSaves";
        // A path without a file extension, and with a capital S in "Shot" that the constant's name
        // lacks. On a case-sensitive lookup the spelling "ScreenshotMaker" would not match.
        static constexpr std::string_view ScreenshotMaker = "Prefabs/ScreenShotMaker";
        static constexpr std::string_view DamageEffectArea = "DamageEffectArea";
        static constexpr std::string_view Audio = "Audio";
        // Labels in this group are singular and three of the four carry "prefab_"; "projectile"
        // does not. Prefixing it to match the others would produce a different label.
        static constexpr std::string_view ProjectilesLabel = "projectile";
        static constexpr std::string_view ExplosionsLabel = "prefab_explosion";
        static constexpr std::string_view DamageAreasLabel = "prefab_damage_area";
        static constexpr std::string_view IndicatorsLabel = "prefab_indicator";
        // A full path with folder and ".prefab" extension, while names such as "DamageEffectArea"
        // stand alone. The form belongs to the address, so a helper that added or removed a folder
        // or extension for all entries would change some of them.
        static constexpr std::string_view TreasureHole = "Assets/Prefabs/Game/TreasureHole.prefab";
        // The text names an animation, although it sits among the prefab names.
        static constexpr std::string_view ZombieNestsLadderSlideDownAnimation =
            "Player_Ladder_SlideDown_01";

        // Effect names differ in small ways that are easy to mistype: "Effect_Boss_" is singular
        // and "Effects_Zombie_" plural, and the cannon's text has "CannonShoot" where the constant
        // has CannonShot.
        struct Vfx {
            static constexpr std::string_view MovieStudioBoss_CannonShot =
                "Effect_Boss_Zombie_Cinema_CannonShoot_01";
            static constexpr std::string_view DeathSplash = "Effects_Zombie_DeathSplash";
            static constexpr std::string_view MetalDetectorWaves = "Metal_Detector_Waves_VFX";
        };

        // The constant names the role and the text the asset behind it: FlyingBird is
        // "Flying_Pigeon". Another bird can be put in its place by changing the text while users
        // of the constant stay as they are.
        struct Props {
            static constexpr std::string_view FlyingBird = "Flying_Pigeon";
        };

        // For the drops and chests the text equals the constant's name. UniqueItemsLabel is
        // different in kind, a snake-case label instead of an object name, so it does not belong
        // in a call that expects a single object's address.
        struct Items {
            static constexpr std::string_view ResourceLootDrop = "ResourceLootDrop";
            static constexpr std::string_view EquipmentLootDrop = "EquipmentLootDrop";
            static constexpr std::string_view PowerupLootDrop = "PowerupLootDrop";
            static constexpr std::string_view HealthLootDrop = "HealthLootDrop";
            static constexpr std::string_view WorldEquipmentChest = "WorldEquipmentChest";
            static constexpr std::string_view WorldEquipmentGambleChest =
                "WorldEquipmentGambleChest";
            static constexpr std::string_view UniqueItemsLabel = "unique_items";
        };

        // The folder in this address is the singular "Character", unlike the name of the struct.
        struct Characters {
            static constexpr std::string_view Player = "Character/Player";
        };

        // Unlike the player's address, this one is a bare name with no folder in front.
        struct Expeditions {
            static constexpr std::string_view ExpeditionTruck = "ExpeditionTruck";
        };

        // Five default body parts share the prefix "Skin_Default_", and the constant's Player_ is
        // replaced by "Skin_" in the text: Player_Default_Boots is "Skin_Default_Boots". A sixth
        // default part would need its own constant, since nothing here lists them together.
        struct Rig {
            static constexpr std::string_view RigPartLabel = "rig_part";
            static constexpr std::string_view Player_Default_Head = "Skin_Default_Head";
            static constexpr std::string_view Player_Default_Shirt = "Skin_Default_Shirt";
            static constexpr std::string_view Player_Default_Pants = "Skin_Default_Pants";
            static constexpr std::string_view Player_Default_Gloves = "Skin_Default_Gloves";
            static constexpr std::string_view Player_Default_Boots = "Skin_Default_Boots";
        };

        // Addresses come in several forms: paths below "Prefabs/UI/" without an extension, bare
        // names such as "SkinsDialog", and paths that end in ".prefab". Two entries are labels
        // instead, "circuitBoard" and "offer_dialog". Copy the form of the asset being added
        // rather than that of the neighbouring line.
        struct UI {
            static constexpr std::string_view CourierFloatingInfoWidget =
                "Prefabs/UI/CourierFloatingInfoWidget";
            static constexpr std::string_view EnhancerFloatingInfoWidget =
                "Prefabs/UI/EnhancerFloatingInfoWidget";
            static constexpr std::string_view ScientistFloatingInfoWidget =
                "Prefabs/UI/ScientistFloatingInfoWidget";
            static constexpr std::string_view TraderOfferItemWidget =
                "Prefabs/UI/TraderOfferItemWidget";
            static constexpr std::string_view TrainOfferItemWidget =
                "Prefabs/UI/TrainOfferItemWidget";
            static constexpr std::string_view SmallProduceDialog = "Prefabs/UI/SmallProduceDialog";
            static constexpr std::string_view GetResourcesForGemsWidget =
                "Prefabs/UI/GetResourcesForGemsWidget";
            static constexpr std::string_view SkipProgressForGemsWidget =
                "Prefabs/UI/SkipProgressForGemsWidget";
            static constexpr std::string_view RequirementWidget = "Prefabs/UI/RequirementWidget";
            static constexpr std::string_view SingleCollectedItemWidget =
                "Prefabs/UI/SingleCollectedItemWidget";
            static constexpr std::string_view LanguageButton = "Prefabs/UI/LanguageButton";
            static constexpr std::string_view ResourcePackReward = "Prefabs/UI/ResourcePackReward";
            static constexpr std::string_view RewardPackWidget = "Prefabs/UI/RewardPackWidget";
            static constexpr std::string_view BossRewardPackWidget =
                "Prefabs/UI/BossRewardPackWidget";
            static constexpr std::string_view RadioRewardPackWidget =
                "Prefabs/UI/RadioRewardPackWidget";
            static constexpr std::string_view RandomEquipmentRewardPackWidget =
                "Prefabs/UI/RandomEquipmentRewardPackWidget";
            static constexpr std::string_view WeeklyRewardPackWidget =
                "Prefabs/UI/WeeklyRewardPackWidget";
            static constexpr std::string_view ExpeditionZoneLevelWidget =
                "Prefabs/UI/ExpeditionZoneLevelWidget";
            static constexpr std::string_view EncounterZoneLevelWidget =
                "Prefabs/UI/EncounterZoneLevelWidget";
            static constexpr std::string_view ExpeditionLevelObjectiveWidget =
                "Prefabs/UI/ExpeditionLevelObjectiveWidget";
            static constexpr std::string_view ExpeditionMapZoneWidget =
                "Prefabs/UI/ExpeditionMapZoneWidget";
            static constexpr std::string_view ExpeditionMapHubWidget =
                "Prefabs/UI/ExpeditionMapHubWidget";
            static constexpr std::string_view ExpeditionMapHubInfoWidget =
                "Prefabs/UI/ExpeditionMapHubInfoWidget";
            static constexpr std::string_view ExpeditionMapAreaInfoWidget =
                "Prefabs/UI/ExpeditionMapAreaInfoWidget";
            static constexpr std::string_view SkinsWidget = "Prefabs/UI/SkinsWidget";
            static constexpr std::string_view GarageObjectiveWidget =
                "Prefabs/UI/GarageObjectiveWidget";
            static constexpr std::string_view ItemWidget = "Prefabs/UI/ItemWidget";
            static constexpr std::string_view ScavengersObjectiveWidget =
                "Prefabs/UI/ScavengersObjectiveWidget";
            static constexpr std::string_view ScavengerFloatingExpandingWidget =
                "Prefabs/UI/ScavengerFloatingExpandingWidget";
            static constexpr std::string_view ResourceOfferRewardCell =
                "Prefabs/UI/ResourceOfferRewardCell";
            static constexpr std::string_view DailyResourceOfferRewardCell =
                "Prefabs/UI/DailyResourceOfferRewardCell";
            static constexpr std::string_view TrinketPreviewWidget =
                "Prefabs/UI/TrinketPreviewWidget";
            // "EnhancerPack" is the start of "EnhancerPackButton" below. They are separate assets,
            // so a partial match on the shorter address can pick up the button.
            static constexpr std::string_view EnhancerPack = "Prefabs/UI/EnhancerPack";
            static constexpr std::string_view EnhancerPackButton = "Prefabs/UI/EnhancerPackButton";
            static constexpr std::string_view CrateDropChanceWidget =
                "Prefabs/UI/CrateDropChanceWidget";
            static constexpr std::string_view MetalDetectorWidget =
                "Prefabs/UI/MetalDetectorWidget";
            static constexpr std::string_view RandomEquipmentRewardItem =
                "Prefabs/UI/RandomEquipmentRewardItem";
            static constexpr std::string_view LeftWireWidget = "Prefabs/UI/LeftWireWidget";
            static constexpr std::string_view RightWireWidget = "Prefabs/UI/RightWireWidget";
            static constexpr std::string_view TrinketBonusWidget = "Prefabs/UI/TrinketBonusWidget";
            static constexpr std::string_view TrinketCostWidget = "Prefabs/UI/TrinketCostWidget";
            static constexpr std::string_view CombatPowerRewardWidget =
                "Prefabs/UI/CombatPowerRewardWidget";
            static constexpr std::string_view RaceEventRewardWidget =
                "Prefabs/UI/RaceEventRewardWidget";
            static constexpr std::string_view PaginationBubble = "Prefabs/UI/PaginationBubble";
            static constexpr std::string_view ExpeditionPackButton =
                "Prefabs/UI/ExpeditionPackButton";
            static constexpr std::string_view SkinsBattlepassLevelWidget =
                "Prefabs/UI/SkinsBattlepassLevelWidget";
            // From here bare names are mixed in with the folder paths. Adding "Prefabs/UI/" to
            // this one to match the lines above would give a different address.
            static constexpr std::string_view TitledDescriptionDebugButton =
                "TitledDescriptionDebugButton";
            static constexpr std::string_view ScrapOfferPack = "ScrapOfferPack";
            static constexpr std::string_view GreatEquipmentOfferPack = "GreatEquipmentOfferPack";
            static constexpr std::string_view PerkBoosterOfferPack = "PerkBoosterOfferPack";
            static constexpr std::string_view PowerfulEquipmentOfferPack =
                "PowerfulEquipmentOfferPack";
            static constexpr std::string_view SandwichOfferElementWidget =
                "SandwichOfferElementWidget";
            static constexpr std::string_view SandwichOfferElementPreviewWidget =
                "SandwichOfferElementPreviewWidget";
            static constexpr std::string_view SkinsDialog = "SkinsDialog";
            static constexpr std::string_view SkinsBattlepassDialog = "SkinsBattlepassDialog";
            // The three crates are ranked by word, Simple, Better and Best, not by number. They
            // cannot be formed from the CRATE_{0} patterns of Tooltips, so a crate's number needs
            // an explicit mapping to one of these.
            static constexpr std::string_view SimpleCrate = "SimpleCrate";
            static constexpr std::string_view BetterCrate = "BetterCrate";
            static constexpr std::string_view BestCrate = "BestCrate";
            // Different from LoadingCurtain further down, whose address is "Loading Curtain" with
            // a space. The two names are close, but they load different assets.
            static constexpr std::string_view LoadingProgressCurtain = "LoadingProgressCurtain";
            static constexpr std::string_view BattlepassRewardPreviewWidget =
                "BattlepassRewardPreviewWidget";
            static constexpr std::string_view RaceEventDialog = "RaceEventDialog";
            static constexpr std::string_view ProcessingDialog = "ProcessingDialog";
            static constexpr std::string_view PiggyBankWidget = "PiggyBankWidget";
            static constexpr std::string_view ZombieNestsMapDialog = "ZombieNestsMapDialog";
            static constexpr std::string_view ZombieNestsTutorialDialog =
                "ZombieNestsTutorialDialog";
            static constexpr std::string_view ZombieNestsObjectiveDialog =
                "ZombieNestsObjectiveDialog";
            static constexpr std::string_view ZombieNestsPauseDialog = "ZombieNestsPauseDialog";
            static constexpr std::string_view ZombieNestsCompletedDialog =
                "ZombieNestsCompletedDialog";
            // The number in the name runs from 1 to 3. Code that builds the address from a
            // zero-based index has to add 1, so index 2 gives "ZombieNestsAreaWidget_3", and has
            // to stop there because no fourth name is declared.
            static constexpr std::string_view ZombieNestsAreaWidget_1 = "ZombieNestsAreaWidget_1";
            static constexpr std::string_view ZombieNestsAreaWidget_2 = "ZombieNestsAreaWidget_2";
            static constexpr std::string_view ZombieNestsAreaWidget_3 = "ZombieNestsAreaWidget_3";
            static constexpr std::string_view CombatPowerOfferDialog = "CombatPowerOfferDialog";
            static constexpr std::string_view RaceEventOfferDialog = "RaceEventOfferDialog";
            static constexpr std::string_view TrainOfferDialog = "TrainOfferDialog";
            static constexpr std::string_view GeneratorOfferDialog = "GeneratorOfferDialog";
            static constexpr std::string_view ForkliftOfferDialog = "ForkliftOfferDialog";
            static constexpr std::string_view BossTokenOfferDialog = "BossTokenOfferDialog";
            static constexpr std::string_view RadioOfferDialog = "RadioOfferDialog";
            // The 3x and 1x dialogs are separate assets, not one dialog with a parameter. Choosing
            // the multiplier means choosing the address.
            static constexpr std::string_view DailyResources3xOfferDialog =
                "DailyResources3xOfferDialog";
            static constexpr std::string_view DailyResources1xOfferDialog =
                "DailyResources1xOfferDialog";
            // Engine numbers are padded to two digits, 02 here and 01 below. An address built from
            // the plain number 2 would read "PlaneEngine2OfferDialog" and match neither.
            static constexpr std::string_view PlaneEngine02OfferDialog = "PlaneEngine02OfferDialog";
            static constexpr std::string_view ScavengersBoostOfferDialog =
                "ScavengersBoostOfferDialog";
            static constexpr std::string_view RapidProgressionOfferDialog =
                "RapidProgressionOfferDialog";
            static constexpr std::string_view ChemicalHoseOfferDialog = "ChemicalHoseOfferDialog";
            static constexpr std::string_view PlaneEngine01OfferDialog = "PlaneEngine01OfferDialog";
            static constexpr std::string_view WaterPumpOfferDialog = "WaterPumpOfferDialog";
            static constexpr std::string_view MakeshiftLiftOfferDialog = "MakeshiftLiftOfferDialog";
            static constexpr std::string_view WingRepairOfferDialog = "WingRepairOfferDialog";
            static constexpr std::string_view FuelTruckOfferDialog = "FuelTruckOfferDialog";
            static constexpr std::string_view GarageOfferDialog = "GarageOfferDialog";
            static constexpr std::string_view ElectrifyOfferDialog = "ElectrifyOfferDialog";
            static constexpr std::string_view TripleDamageOfferDialog = "TripleDamageOfferDialog";
            static constexpr std::string_view NoAdsAndPremiumOfferDialog =
                "NoAdsAndPremiumOfferDialog";
            // The first version keeps the plain name and the second adds V2 in the middle, before
            // "OfferDialog". Appending "V2" to the plain address would therefore not give the
            // second one.
            static constexpr std::string_view VipOfferDialog = "VipOfferDialog";
            static constexpr std::string_view VipV2OfferDialog = "VipV2OfferDialog";
            static constexpr std::string_view IncreasedLootOfferDialog = "IncreasedLootOfferDialog";
            static constexpr std::string_view SkinsBattlepassOfferDialog =
                "SkinsBattlepassOfferDialog";
            // Free and premium previews have separate dialogs, both distinct from
            // BattlepassRewardPreviewWidget above, which is a widget.
            static constexpr std::string_view SkinsBattlepassFreePreviewDialog =
                "SkinsBattlepassFreePreviewDialog";
            static constexpr std::string_view SkinsBattlepassPremiumPreviewDialog =
                "SkinsBattlepassPremiumPreviewDialog";
            static constexpr std::string_view MutagenBoostersOfferDialog =
                "MutagenBoostersOfferDialog";
            static constexpr std::string_view PiggyBankOfferDialog = "PiggyBankOfferDialog";
            static constexpr std::string_view InfoRemoteDialog = "InfoRemoteDialog";
            static constexpr std::string_view ZombieNestsCpBalanceRewardDialog =
                "ZombieNestsCpBalanceRewardDialog";
            static constexpr std::string_view CompactGemsDialog = "CompactGemsDialog";
            static constexpr std::string_view PaidReviveDialog = "PaidReviveDialog";
            static constexpr std::string_view ZombieNestsResultDialog = "ZombieNestsResultDialog";
            static constexpr std::string_view SandwichOfferDialog = "SandwichOfferDialog";
            static constexpr std::string_view ParticleBurst = "ParticleBurst";
            static constexpr std::string_view FailDialog = "FailDialog";
            static constexpr std::string_view ExistingAccountDialog = "ExistingAccountDialog";
            static constexpr std::string_view PaidSkipProgressDialog = "PaidSkipProgressDialog";
            static constexpr std::string_view DiagnosisBlockWidget = "DiagnosisBlockWidget";
            static constexpr std::string_view DiagnosisOverlay = "DiagnosisOverlay";
            // The radio station, merchant, trader and mechanic constants say InfoWidget but point
            // at "...FloatingExpandingWidget". Courier, enhancer and scientist point at
            // "...FloatingInfoWidget". An address assembled from a character's name and one fixed
            // ending would thus fail to match one of the two groups.
            static constexpr std::string_view RadioStationFloatingInfoWidget =
                "Prefabs/UI/RadioStationFloatingExpandingWidget";
            static constexpr std::string_view MerchantFloatingInfoWidget =
                "Prefabs/UI/MerchantFloatingExpandingWidget";
            static constexpr std::string_view TraderFloatingInfoWidget =
                "Prefabs/UI/TraderFloatingExpandingWidget";
            // Entries below "Prefabs/UI/MiniMap/" do not use one naming pattern: this text has
            // "MapInterestPoint" while the constant has only Map, and StaticNpcInfo drops the word
            // Map that its text begins with.
            static constexpr std::string_view MapRepairableBuilding =
                "Prefabs/UI/MiniMap/MapInterestPointRepairableBuilding";
            static constexpr std::string_view MapInterestPointGates =
                "Prefabs/UI/MiniMap/MapInterestPointGates";
            static constexpr std::string_view MapPlayerIcon = "Prefabs/UI/MiniMap/MapPlayerIcon";
            static constexpr std::string_view MapInterestPointCamp =
                "Prefabs/UI/MiniMap/MapInterestPointCamp";
            static constexpr std::string_view MapResourceInfoWidget =
                "Prefabs/UI/MiniMap/MapResourceInfoWidget";
            static constexpr std::string_view MapResourceConverter =
                "Prefabs/UI/MiniMap/MapResourceConverter";
            static constexpr std::string_view MapTraderInfo = "Prefabs/UI/MiniMap/MapTraderInfo";
            static constexpr std::string_view StaticNpcInfo = "Prefabs/UI/MiniMap/MapStaticNpcInfo";
            static constexpr std::string_view MapInterestPointProduce =
                "Prefabs/UI/MiniMap/MapInterestPointProduce";
            static constexpr std::string_view ExpeditionObjectiveWidget =
                "Prefabs/UI/ExpeditionObjectives/ExpeditionSingleObjectiveWidget";
            // The soft and cash buttons are separate assets, and the soft one is simply
            // "MerchantBuyButton". Since the plain text does not say which currency it is for, the
            // constant's name is the place to look.
            static constexpr std::string_view MerchantBuySoftItem = "Prefabs/UI/MerchantBuyButton";
            static constexpr std::string_view MerchantBuyCashItem =
                "Prefabs/UI/MerchantBuyCashButton";
            // The text has the singular "DefaultSkinWidget", and it is not the same asset as
            // SkinsWidget.
            static constexpr std::string_view DefaultSkinsWidget = "Prefabs/UI/DefaultSkinWidget";
            static constexpr std::string_view MechanicFloatingInfoWidget =
                "Prefabs/UI/MechanicFloatingExpandingWidget";
            // The two courier converters hold general names, "ConverterItemWidget" and
            // "ProduceItemWidget". A search by the word courier finds the constants but not the
            // texts.
            static constexpr std::string_view CourierResourceConverterWidget =
                "Prefabs/UI/Converters/ConverterItemWidget";
            static constexpr std::string_view CourierProduceConverterWidget =
                "Prefabs/UI/Converters/ProduceItemWidget";
            static constexpr std::string_view ResourceConverterFloatingWidget =
                "Prefabs/UI/Converters/ResourceConverterFloatingWidget";
            // Oil and gas have a widget each, told apart by the ending. Do not build the ending
            // from the resource key: "Gas" would fit, but OIL_RESOURCE_KEY is "CrudeOil" and would
            // give "..._CrudeOil" instead of "..._Oil".
            static constexpr std::string_view ProduceConverterFloatingWidgetOil =
                "Prefabs/UI/Converters/ProduceConverterFloatingWidget_Oil";
            static constexpr std::string_view ProduceConverterFloatingWidgetGas =
                "Prefabs/UI/Converters/ProduceConverterFloatingWidget_Gas";
            static constexpr std::string_view LoadingCurtain = "Loading Curtain";
            static constexpr std::string_view BossDifficultyButton =
                "Prefabs/UI/BossDifficulty/BossDifficultyButton";
            static constexpr std::string_view BossAvatarWidget =
                "Prefabs/UI/BossDifficulty/BossAvatarWidget";
            // Limited boss rewards are split into a resource and an equipment widget, while the
            // guaranteed reward has a resource one here. The kind of reward has to be known before
            // the address is picked.
            static constexpr std::string_view BossLimitedResourceRewardWidget =
                "Prefabs/UI/BossDifficulty/BossLimitedResourceRewardWidget";
            static constexpr std::string_view BossLimitedEquipmentRewardWidget =
                "Prefabs/UI/BossDifficulty/BossLimitedEquipmentRewardWidget";
            static constexpr std::string_view BossGuaranteedResourceReward =
                "Prefabs/UI/BossDifficulty/BossGuaranteedResourceReward";
            // Points at the "_v2" asset, while RandomEquipmentRewardItem above keeps the one
            // without a suffix. Replacing one constant by the other changes which asset is used.
            static constexpr std::string_view AnyEquipmentRewardItem =
                "Prefabs/UI/RandomEquipmentRewardItem_v2";
            static constexpr std::string_view CircuitBoardLabel = "circuitBoard";
            // This path ends in ".prefab" but starts below neither "Assets/" nor "Prefabs/"; the
            // race event box has the same form, and ResourceInfoDialog has the full
            // "Assets/Prefabs/" path.
            static constexpr std::string_view FeatureUnlockRequirementCell =
                "FeatureUnlock/FeatureUnlockRequirementCell.prefab";
            static constexpr std::string_view RaceEventBoxWidget =
                "RaceEvent/RaceEventBoxWidget.prefab";
            static constexpr std::string_view ResourceInfoDialog =
                "Assets/Prefabs/Dialogs/ResourceInfoDialog.prefab";
            static constexpr std::string_view OfferDialogLabel = "offer_dialog";
        };
    };

    // "Expedition" and "ZombieNests" are also the texts of two scene names, but "Story" matches no
    // scene. Modes and scenes are all string_view, so the compiler does not object when one is
    // passed for the other; such a mix-up would appear to work for two modes and fail for the
    // third.
    struct GameMode {
        static constexpr std::string_view Story = "Story";
        static constexpr std::string_view Expedition = "Expedition";
        static constexpr std::string_view ZombieNests = "ZombieNests";
    };

    // Both values are paths with a folder, so DEFAULT is not a language code and will not compare
    // equal to one.
    struct Localization {
        static constexpr std::string_view FALLBACK_FONT = "Fonts/FallbackFont";
        static constexpr std::string_view DEFAULT = "Languages/DEFAULT";
    };

    struct GraphicsQuality {
        // The frame rates rise from low to max. At 30 a frame has 1000 / 30 = 33.3 ms, at 60 it
        // has 16.7 ms and at 150 about 6.7 ms. Keep the three in this order if they serve as steps
        // or limits.
        static constexpr int lowFramerate = 30;
        static constexpr int midFramerate = 60;
        static constexpr int maxFramerate = 150;
        // Two separate limits, one for system memory and one for graphics memory. The numbers
        // carry no unit: a device's figure has to be in the same unit before it is compared, and a
        // plain byte count would exceed both on practically any device.
        static constexpr int LowHardwareMemorySize = 2048;
        static constexpr int LowHardwareGraphicsMemorySize = 768;
        // Both names are those of graphics processors, although the constants say CPU. "Mali" is a
        // family name and the next is one exact model, so a longer reported name that begins with
        // "Mali" is matched by a prefix or substring test but not by equality. They must be
        // declared before the array that uses them in its initializer.
        static constexpr std::string_view MaliCPU = "Mali";
        static constexpr std::string_view Adreno308CPU = "Adreno (TM) 308";
        // Devices treated as weak whatever their memory.
        static constexpr std::array<std::string_view, 2> LowHardwaresCPU{Adreno308CPU, MaliCPU};
    };

    // Local Euler angles in degrees of the scene's directional light.
    struct Lighting {
        // The constants are constexpr, so Vector3 has to be a complete type that can be built at
        // compile time; hence the full include. Negative angles are kept as written: -56.107 is
        // the same turn as 303.893. Angles brought into the range from 0 to 360 therefore cannot
        // be compared with these component by component.
        static constexpr engine::Vector3 DefaultLightingRotation{65.967f, -56.107f, -127.727f};
        static constexpr engine::Vector3 InventoryLightingRotation{11.313f, -20.167f, -78.185f};
        // Equal to the inventory rotation in all three components but declared on its own, so a
        // change to one view's lighting does not carry over to the other.
        static constexpr engine::Vector3 SkinsBattlepassLightingRotation{11.313f, -20.167f,
                                                                         -78.185f};
    };

    struct Support {
        // The colon is part of the text, and SupportEmailLink expects an escaped subject.
        // Percent-encoded, this becomes "Subject%3A".
        static constexpr std::string_view SupportEmailSubject = "Subject:";
        // Filled with device model, operating system, game version, account id and device id.
        static constexpr std::string_view SupportEmailBody =
            "Issue: \n\n\n--- Do not erase this information ---\nModel: {0}\nOS: {1}\nVersion: "
            "{2}\nAccount ID: {3}\nDevice ID: {4}";
        // Inserted as {0} of SupportEmailLink. That pattern already supplies the scheme, so this
        // text holds the address alone.
        static constexpr std::string_view SupportEmailAddress = "support@ashcamp.example";
        // Filled with the address, the escaped subject and the escaped body.
        static constexpr std::string_view SupportEmailLink = "mailto:{0}?subject={1}&body={2}";
        // Filled with device model, operating system, game version, account id and device id.
        static constexpr std::string_view SupportRequestForm =
            "https://support.ashcamp.example/request?model={0}&os={1}&version={2}&account={3}&"
            "device={4}";
        // Complete as it stands, with no placeholders, unlike the support patterns above; it needs
        // no formatting step.
        static constexpr std::string_view CommunityInvite =
            "https://community.ashcamp.example/join";
    };

    // Complete addresses without placeholders. The second is the iOS page despite its name Other,
    // so a platform that is neither Android nor iOS would also be sent there if it simply fell
    // through to it.
    struct Market {
        static constexpr std::string_view AndroidStorePage =
            "https://store.ashcamp.example/android";
        static constexpr std::string_view OtherStorePage = "https://store.ashcamp.example/ios";
    };
};

}  // namespace game
