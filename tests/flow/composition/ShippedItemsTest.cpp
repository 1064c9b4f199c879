/*
 * Boots a whole game session over the shipped data folder and checks that the item data agrees
 * with what the code asks for by name or by slot. Each test first calls the fixture's helper,
 * which starts the session, steps frames until the configuration has loaded and hands back the
 * database owned by that session. The tests then walk the database read-only, comparing it with
 * the lists below, the English texts and the asset catalogue. Time, application, routine and
 * scheduler state is shared by the whole process, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "config/IConfigsService.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/schema/JsonValue.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "flow/composition/GameSession.h"
#include "foundation/utils/Constants.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/flow/composition/ShippedSessionOptions.h"

namespace game {
namespace {

// Every resource key the code names; each must have a configuration in the shipped data.
const std::vector<std::string_view> kNamedResourceKeys = {
    Constants::SOFT_CURRENCY_KEY,
    Constants::HARD_CURRENCY_KEY,
    Constants::KEY_SILVER_KEY,
    Constants::KEY_GOLD_KEY,
    Constants::KEY_PLATINUM_KEY,
    Constants::PERK_BOOSTER_KEY,
    Constants::SPEED_UP_TICKET,
    Constants::BOSS_TOKEN_KEY,
    Constants::GAS_RESOURCE_KEY,
    Constants::OIL_RESOURCE_KEY,
    Constants::MUTAGEN_RESOURCE_KEY,
    Constants::MUTAGEN_BOOSTER_KEY,
    Constants::ZOMBIE_NEST_GAS_MASK,
    Constants::RANDOM_SCRAP_KEY,
    Constants::RANDOM_RESOURCES_KEY,
    Constants::RANDOM_EQUIPMENT_COMMON_KEY,
    Constants::RANDOM_EQUIPMENT_FINE_KEY,
    Constants::RANDOM_EQUIPMENT_GREAT_KEY,
    Constants::RANDOM_EQUIPMENT_POWERFUL_KEY,
    Constants::RANDOM_EQUIPMENT_R_POWERFUL_KEY,
    Constants::BRANCH_RESOURCE_KEY,
    Constants::WOOD_RESOURCE_KEY,
    Constants::METAL_RESOURCE_KEY,
    Constants::METAL_BARS_RESOURCE_KEY,
    Constants::PLASTIC_RESOURCE_KEY,
    Constants::RUBBER_RESOURCE_KEY,
    Constants::FABRIC_RESOURCE_KEY,
    Constants::METAL_PARTS_RESOURCE_KEY,
    Constants::WOODEN_PLANK_RESOURCE_KEY,
    Constants::PIPE_RESOURCE_KEY,
    Constants::WIRES_RESOURCE_KEY,
    Constants::DUCT_TAPE_RESOURCE_KEY,
    Constants::CERAMICS_RESOURCE_KEY,
    Constants::LEATHER_RESOURCE_KEY,
    Constants::ELECTRONIC_PARTS_RESOURCE_KEY,
    Constants::SANDPAPER_RESOURCE_KEY,
    Constants::LIGHT_BULBS_RESOURCE_KEY,
    Constants::WELDING_FUEL_RESOURCE_KEY,
    Constants::MOUNTING_PLATE_RESOURCE_KEY,
    Constants::HYDRAULIC_FLUID_RESOURCE_KEY,
    Constants::MICROCONTROLLER_RESOURCE_KEY,
    Constants::COIL_RESOURCE_KEY,
    Constants::PISTON_RESOURCE_KEY,
    Constants::GLASS_RESOURCE_KEY,
    Constants::SUSPENSION_PARTS_RESOURCE_KEY,
    Constants::ALUMINUM_RESOURCE_KEY,
    Constants::POLYESTER_RESOURCE_KEY,
    Constants::CEMENT_RESOURCE_KEY,
    Constants::CONCRETE_RESOURCE_KEY,
    Constants::AMMO_RESOURCE_KEY,
    Constants::BATTERY_RESOURCE_KEY,
    Constants::DOG_TAG_RESOURCE_KEY,
    Constants::CHARM_BOOK,
    Constants::CHARM_POWDER,
    Constants::SUPPLIES_PIECE,
    Constants::MAP_PIECE,
};

// Drives both the lookups and the expected number of scrap materials: a seventh slot added here
// also needs one scrap material and four tokens in the data.
constexpr std::array<ItemType, 6> kSlots = {ItemType::Weapon, ItemType::Shirt, ItemType::Pants,
                                            ItemType::Gloves, ItemType::Boots, ItemType::Ultimate};

// Collects the codes of the localization entries, not their translated texts, so a name passes
// when its code is listed, even if the text beside it is blank.
std::set<std::string> EnglishTextKeys() {
    std::ifstream file(std::filesystem::path(ASHCAMP_SOURCE_DIR) / "data/texts/en.json");
    // The empty braces stand for the end-of-stream iterator, so the string takes in the whole
    // file.
    const engine::JsonParseResult parsed =
        engine::ParseJson(std::string{std::istreambuf_iterator<char>(file), {}});
    std::set<std::string> keys;
    // Without this list the set stays empty, and the name checks then fail instead of passing
    // unnoticed.
    if (const engine::JsonValue* list = parsed.value.Find("localization")) {
        for (const engine::JsonValue& entry : list->AsArray()) {
            keys.insert(entry.Find("code")->AsString());
        }
    }
    return keys;
}

// The game booted over the shipped data, up to its loaded configuration.
class ShippedItems : public ::testing::Test {
protected:
    // The static clocks are reset before the session exists, so it starts from fresh time, and the
    // folder is made first because the session's options are built from it.
    ShippedItems() {
        engine::Time::ResetForTests();
        engine::Application::ResetForTests();
        folder = MakeFreshFolder("ashcamp-items-");
        session = std::make_unique<GameSession>(ShippedSessionOptions(folder));
    }
    // The session goes first, while the runner and scheduler are still intact; then leftover
    // routines and tasks are dropped so that none runs on into the next test. The folder is
    // deleted last, when no session is using it.
    ~ShippedItems() override {
        session.reset();
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Application::ResetForTests();
        std::filesystem::remove_all(folder);
    }

    // Allows up to 600 frames of 1/60 s, ten seconds of game time. The reference points into the
    // session's own service, so it must not be kept beyond the test.
    const DatabaseConfig& LoadedDatabase() {
        session->Start();
        const bool loaded = session->RunUntil(
            [&] {
                // The project may still be null in the first frames; the short circuit keeps
                // Resolve from being reached until it exists.
                return session->Project() != nullptr &&
                       session->Project()->Resolve<IConfigsService>().IsLoaded();
            },
            600, 1.0F / 60.0F);
        // Throws because GoogleTest's fatal assertions need a function returning void; the
        // exception ends the test as failed.
        if (!loaded) {
            throw std::runtime_error("the configuration did not load");
        }
        return *session->Project()->Resolve<IConfigsService>().Database();
    }

    std::filesystem::path folder;
    std::unique_ptr<GameSession> session;
};

TEST_F(ShippedItems, EveryResourceTheCodeNamesHasAConfigurationWithItsFields) {
    const DatabaseConfig& database = LoadedDatabase();
    const std::set<std::string> texts = EnglishTextKeys();
    for (const std::string_view key : kNamedResourceKeys) {
        const ResourceBaseConfig* config = database.FindResourceConfig(std::string(key));
        ASSERT_NE(config, nullptr) << "no configuration for \"" << key << "\"";
        EXPECT_NE(config->resourceType, ResourceTypeId::Unknown) << key;
        EXPECT_FALSE(config->sprite.empty()) << key;
        EXPECT_FALSE(config->countSoundSE.empty()) << key;
        EXPECT_FALSE(config->spawnSpriteSound.empty()) << key;
        EXPECT_GT(config->lootDropScale, 0.0f) << key;
        EXPECT_TRUE(texts.contains(config->displayName)) << key << ": no English name";
    }
    // A registry of its own, opened straight on the data folder, answers the catalogue lookups
    // apart from the session.
    engine::AssetRegistry shipped(ASHCAMP_SOURCE_DIR "/data");
    ASSERT_TRUE(shipped.Initialize());
    // Being in the catalogue is not enough: an address of another asset type is refused too.
    const auto isSoundEvent = [&shipped](const std::string& address) {
        const engine::CatalogEntry* entry = shipped.Catalog().Find(address);
        return entry != nullptr && entry->type == "SoundEvent";
    };
    // Widens the check from the named keys to every resource configuration. Here a sound may be
    // left empty, but one that is given must exist.
    for (const auto& config : database.resourcesConfigs) {
        ASSERT_NE(config.Get(), nullptr) << config.Key();
        EXPECT_FALSE(config.Get()->key.empty()) << config.Key();
        EXPECT_TRUE(texts.contains(config.Get()->displayName)) << config.Key();
        for (const std::string& sound :
             {config.Get()->countSoundSE, config.Get()->spawnSpriteSound}) {
            EXPECT_TRUE(sound.empty() || isSoundEvent(sound))
                << config.Key() << ": no sound event \"" << sound << "\"";
        }
    }
}

TEST_F(ShippedItems, EverySlotHasAScrapMaterialAndTheFourTokensOfItsGradedQualities) {
    const DatabaseConfig& database = LoadedDatabase();
    // Together with the lookups below, this catches a surplus scrap material as well as a missing
    // one.
    EXPECT_EQ(database.GetAllScrapResources().size(), kSlots.size());
    for (const ItemType slot : kSlots) {
        const MaterialResourceConfig* scrap = database.FindMaterialConfig(slot);
        ASSERT_NE(scrap, nullptr) << static_cast<int>(slot);
        EXPECT_NE(scrap->key, Constants::RANDOM_SCRAP_KEY);
        // Six slots by four qualities make 24 tokens to be found.
        for (const ItemQuality quality : {ItemQuality::Powerful, ItemQuality::R_Grade_Powerful,
                                          ItemQuality::Epic, ItemQuality::R_Grade_Epic}) {
            const TokenResourceConfig* token = database.FindTokenConfig(slot, quality);
            ASSERT_NE(token, nullptr) << static_cast<int>(slot) << " " << static_cast<int>(quality);
            EXPECT_EQ(token->Type(), slot);
        }
    }
}

TEST_F(ShippedItems, EquipmentCarriesItsTierBonusesAndTheQualityLadderItsGrades) {
    const DatabaseConfig& database = LoadedDatabase();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(database.equipment.empty());
    for (const auto& config : database.equipment) {
        ASSERT_NE(config.Get(), nullptr) << config.Key();
        EXPECT_FALSE(config.Get()->icon.empty()) << config.Key();
        EXPECT_NE(config.Get()->greatQualityBonus, EquipmentBonus::None) << config.Key();
        EXPECT_NE(config.Get()->legendaryQualityBonus, EquipmentBonus::None) << config.Key();
    }
    const QualityConfig* ladder = database.qualityConfig.Get();
    ASSERT_NE(ladder, nullptr);
    std::vector<std::pair<ItemQuality, std::size_t>> grades;
    for (const PossibleGrade& entry : ladder->possibleGrades) {
        grades.emplace_back(entry.quality, entry.possibleGrades.size());
    }
    // Compares whole vectors, so order counts: listing Epic with its 4 grades ahead of Powerful
    // with its 3 fails, as does an extra quality.
    EXPECT_EQ(grades,
              (std::vector<std::pair<ItemQuality, std::size_t>>{{ItemQuality::Powerful, 3},
                                                                {ItemQuality::R_Grade_Powerful, 3},
                                                                {ItemQuality::Epic, 4},
                                                                {ItemQuality::R_Grade_Epic, 4}}));
}

}  // namespace
}  // namespace game
