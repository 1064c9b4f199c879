/*
 * Covers choosing a config by weight, the stored form of a weighted entry, and GetOrCreate, which
 * falls back to a new asset when none is given. Weighted and Named build the inputs: Named makes
 * an asset of a chosen type, and Weighted wraps it in a reference keyed by its name. Choose draws
 * from the engine's random state, so its test fixes the seed and compares frequencies with
 * expected shares.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "engine/schema/Record.h"
#include "foundation/utils/ConfigAssetHelpers.h"

namespace game {
namespace {

struct EnemyConfig : engine::NamedAsset {
    int level = 0;
};
// A sibling of EnemyConfig, used to put an asset of the wrong type into a weighted list.
struct OtherConfig : engine::NamedAsset {};

ConfigWeight Weighted(std::shared_ptr<const engine::NamedAsset> asset, int weight) {
    // The name has to be copied before the next line moves the asset away. A null asset is allowed
    // here.
    const std::string key = asset ? asset->name : "";
    return ConfigWeight{engine::AssetRef<engine::NamedAsset>(key, std::move(asset)), weight};
}

template <typename T>
std::shared_ptr<const T> Named(const std::string& name) {
    auto asset = std::make_shared<T>();
    asset->name = name;
    return asset;
}

TEST(Choose, PicksAssetsInProportionToTheirWeights) {
    const auto zombie = Named<EnemyConfig>("zombie");
    const auto boss = Named<EnemyConfig>("boss");
    const auto other = Named<OtherConfig>("crate");
    struct Case {
        const char* name;
        std::vector<ConfigWeight> configs;
        std::map<std::string, double> shares;  // "" for a missing outcome
    };
    const Case cases[] = {
        {"weights 1 and 3",
         {Weighted(zombie, 1), Weighted(boss, 3)},
         {{"zombie", 0.25}, {"boss", 0.75}}},
        {"zero weight never picked", {Weighted(zombie, 0), Weighted(boss, 5)}, {{"boss", 1.0}}},
        {"an asset of another type is missing",
         {Weighted(other, 1), Weighted(zombie, 1)},
         {{"", 0.5}, {"zombie", 0.5}}},
    };
    // A fixed seed makes the draws repeatable, so the test cannot fail by chance from one run to
    // the next.
    engine::RandomStateScope scope(11);
    // At a share of 0.5 the standard deviation over 8000 draws is about 0.0056, so the tolerance
    // of 0.02 is more than three times that.
    const int draws = 8000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, int> counts;
        for (int i = 0; i < draws; ++i) {
            const auto picked = Extensions::Choose<EnemyConfig>(c.configs);
            // An asset of another type still takes its share of the draws but comes back as null,
            // so it needs a key of its own.
            ++counts[picked ? picked->name : ""];
        }
        // This must come before the loop below, because counts[name] inserts names that are
        // absent. A zero-weight asset that was picked would add an extra key and fail here.
        EXPECT_EQ(counts.size(), c.shares.size());
        for (const auto& [name, share] : c.shares) {
            EXPECT_NEAR(counts[name] / double(draws), share, 0.02) << name;
        }
    }
    EXPECT_THROW(Extensions::Choose<EnemyConfig>({}), std::out_of_range);
}

TEST(ConfigWeight, StoredFormNamesTheAssetByKey) {
    const ConfigWeight entry = Weighted(Named<EnemyConfig>("enemies/zombie"), 7);
    EXPECT_EQ(engine::ToJson(entry), R"({"config":"enemies/zombie","weight":7})");
}

TEST(GetOrCreate, KeepsAGivenAssetAndMakesAnEmptyOneForAMissingOne) {
    const auto given = Named<EnemyConfig>("given");
    EXPECT_EQ(Extensions::GetOrCreate<EnemyConfig>(given), given);

    const auto created = Extensions::GetOrCreate<EnemyConfig>(nullptr);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->level, 0);
    EXPECT_EQ(created->name, "");

    // When a factory is passed its result is used as it is, which the level of 4 shows against the
    // default of 0.
    const auto made = Extensions::GetOrCreate<EnemyConfig>(nullptr, [] {
        auto config = std::make_shared<EnemyConfig>();
        config->level = 4;
        return config;
    });
    EXPECT_EQ(made->level, 4);
}

TEST(GetOrCreate, RefusesAMissingFactoryOrOneThatMakesNothing) {
    const std::function<std::shared_ptr<EnemyConfig>()> none;
    EXPECT_THROW(Extensions::GetOrCreate<EnemyConfig>(nullptr, none), std::invalid_argument);
    // The empty factory is refused even though the given asset would make it unnecessary, so the
    // check does not depend on the first argument.
    EXPECT_THROW(Extensions::GetOrCreate<EnemyConfig>(Named<EnemyConfig>("given"), none),
                 std::invalid_argument);
    // A factory that can be called but returns null is refused too, so callers never receive null
    // from this path.
    EXPECT_THROW(Extensions::GetOrCreate<EnemyConfig>(
                     nullptr, [] { return std::shared_ptr<EnemyConfig>(); }),
                 std::invalid_argument);
}

}  // namespace
}  // namespace game
