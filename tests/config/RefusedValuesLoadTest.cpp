/*
 * Damages one value at a time in a copy of the shipped configuration files and checks that the
 * asset still loads, with a usable value in its place and exactly one error. Each table row holds
 * the text to swap, the asset to load and the value and message to expect, and a single test walks
 * the rows. The rows share one data copy, so each builds its own registry after its edit and puts
 * the file back at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/records/EnemyConfigs.h"
#include "config/records/ExpeditionConfigs.h"
#include "config/records/LootTableConfig.h"
#include "config/records/TradeOffers.h"
#include "config/records/WeaponConfig.h"
#include "engine/core/Log.h"
#include "tests/config/ConfigTestSupport.h"

namespace config_test {
namespace {

// One value in a shipped file replaced by one that makes no sense for its member.
struct Damage {
    const char* what;
    const char* file;
    // Text as it stands in the shipped file, spacing included, so changing that shipped value or
    // its layout means changing the row as well.
    const char* from;
    const char* to;
    // The name the asset is loaded by, which need not look like its path:
    // configs/enemies/EnemyTank.json is loaded as "Enemy Tank".
    const char* address;
    // Loads the asset and reads the damaged member. Returning double lets integer and
    // floating-point members share one comparison.
    std::function<double(engine::AssetRegistry&, const char*)> loadedValue;
    // Not always the nearest limit: a multiplier of 1e30 is above 100 yet falls back to 1, while
    // an enemy level of 2000000000 is held at its limit of 1000.
    double fallback;
    // Compared with the whole message, so the path, the member's index, the refused value and the
    // reason must all match to the letter.
    const char* logged;
};

// Shared by the rows that damage healthMultiplier; the other rows reach into nested lists and
// bring their own lambda.
double EnemyHealthMultiplier(engine::AssetRegistry& registry, const char* address) {
    return registry.Load<EnemyConfig2>(address)->healthMultiplier;
}

const std::vector<Damage>& Damages() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<Damage> damages{
        {"a negative upgrade cost", "configs/HarvestToolConfig.json", R"("amount": 10)",
         R"("amount": -10)", "HarvestToolConfig",
         [](engine::AssetRegistry& r, const char* a) {
             // Indices count from zero, as they do in the logged path: this is the member reported
             // as levels[1].upgradeResources[0].amount.
             return r.Load<WeaponConfig>(a)->levels[1].upgradeResources[0].amount;
         },
         0,
         "configs/HarvestToolConfig.json: levels[1].upgradeResources[0].amount: -10 refused "
         "(below 0), using 0"},
        {"a negative price in a pack", "configs/TradeOffersConfig.json", R"("amount": 5)",
         R"("amount": -5)", "Trade Offers Config",
         [](engine::AssetRegistry& r, const char* a) {
             return r.Load<TradeOffersConfig>(a)
                 ->TradeOffersOptions[0]
                 ->requiredResourcePacks[1]
                 ->amount;
         },
         0,
         "configs/TradeOffersConfig.json: TradeOffersOptions[0].requiredResourcePacks[1].amount: "
         "-5 refused (below 0), using 0"},
        {"a health multiplier of 1e30", "configs/enemies/EnemyTank.json",
         R"("healthMultiplier": 2)", R"("healthMultiplier": 1e30)", "Enemy Tank",
         EnemyHealthMultiplier, 1,
         "configs/enemies/EnemyTank.json: healthMultiplier: 1e30 refused (above 100), using 1"},
        {"a health multiplier that is not a number", "configs/enemies/EnemyTank.json",
         R"("healthMultiplier": 2)", R"("healthMultiplier": "NaN")", "Enemy Tank",
         EnemyHealthMultiplier, 1,
         "configs/enemies/EnemyTank.json: healthMultiplier: NaN refused (not a finite number), "
         "using 1"},
        {"an infinite health multiplier", "configs/enemies/EnemyJumper.json",
         R"("healthMultiplier": 0.8)", R"("healthMultiplier": "Infinity")", "Enemy Jumper",
         EnemyHealthMultiplier, 1,
         "configs/enemies/EnemyJumper.json: healthMultiplier: Infinity refused (not a finite "
         "number), using 1"},
        {"a negative health multiplier", "configs/enemies/EnemyJumper.json",
         R"("healthMultiplier": 0.8)", R"("healthMultiplier": -3)", "Enemy Jumper",
         EnemyHealthMultiplier, 1,
         "configs/enemies/EnemyJumper.json: healthMultiplier: -3 refused (below 0), using 1"},
        {"a negative loot amount", "configs/loot/WalkerLoot.json", R"("amount": 1)",
         R"("amount": -3)", "Walker Loot",
         [](engine::AssetRegistry& r, const char* a) {
             return r.Load<LootTableConfig>(a)->loot[0].amount;
         },
         0, "configs/loot/WalkerLoot.json: loot[0].amount: -3 refused (below 0), using 0"},
        {"an enemy level below the first", "configs/expeditions/ZoneShoppingMall.json",
         R"("enemyLevel": 2)", R"("enemyLevel": -4)", "Zone ShoppingMall",
         [](engine::AssetRegistry& r, const char* a) {
             return r.Load<ExpeditionZoneConfigEditor>(a)->Levels[0].enemyLevel;
         },
         1,
         "configs/expeditions/ZoneShoppingMall.json: Levels[0].enemyLevel: -4 refused (below 1), "
         "using 1"},
        {"an enemy level past the last", "configs/expeditions/ZoneShoppingMall.json",
         R"("enemyLevel": 3)", R"("enemyLevel": 2000000000)", "Zone ShoppingMall",
         [](engine::AssetRegistry& r, const char* a) {
             // 2000000000 still fits in a 32-bit int, so it is the range limit that refuses it and
             // not an overflow while reading the number.
             return r.Load<ExpeditionZoneConfigEditor>(a)->Levels[1].enemyLevel;
         },
         1000,
         "configs/expeditions/ZoneShoppingMall.json: Levels[1].enemyLevel: 2000000000 refused "
         "(above 1000), using 1000"},
    };
    return damages;
}

// The asset still loads, the member holds its default or the clamp, and one error names the
// file, the member, what it held and what is used.
TEST(RefusedValuesLoad, AValueThatMakesNoSenseIsRefusedWithItsFileAndMemberNamed) {
    DataCopy data;
    for (const Damage& d : Damages()) {
        SCOPED_TRACE(d.what);
        const std::string shipped = data.Read(d.file);
        // The edit comes before the registry exists, so the asset cannot have been read in its
        // undamaged form.
        data.Edit(d.file, d.from, d.to);
        // A registry hands out the same object for an asset it has already loaded. Rows that
        // damage the same file, such as the two for Enemy Tank, therefore each need a new one.
        engine::AssetRegistry registry(data.Root());
        RegisterConfigTypes();
        registry.Initialize();
        // Made after Initialize so that the errors gathered below are those of loading the asset.
        engine::LogCapture log;

        EXPECT_DOUBLE_EQ(d.loadedValue(registry, d.address), d.fallback);
        // Comparing the full list of errors catches a second report as well as a missing one;
        // entries of other levels do not count.
        std::vector<std::string> errors;
        for (const engine::LogEntry& entry : log.Entries()) {
            if (entry.level == engine::LogLevel::Error) {
                errors.push_back(entry.message);
            }
        }
        EXPECT_EQ(errors, std::vector<std::string>{d.logged});
        // The checks above are EXPECTs, which carry on after a failure, so the file is restored
        // for the next row even when this one fails. An ASSERT in their place would leave the
        // function before this line.
        data.Write(d.file, shipped);
    }
}

}  // namespace
}  // namespace config_test
