/*
 * Feeds JSON text to the remote config reader and checks which members of the record end up
 * different from the defaults. ApplyRemoteJson writes into a record the test owns and returns a
 * result, while ReadRemoteGameConfig turns text straight into a record. The cases go from good
 * members, through single bad members and unusable documents, to waiting times that must stay
 * positive. Log captures check that refused values are also reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "JsonMemberDiff.h"
#include "config/remote/RemoteGameConfigReader.h"
#include "engine/core/Log.h"
#include "engine/schema/Record.h"
#include "support/FuzzLoop.h"

namespace game {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Members of the full written form that differ from a record with the defaults.
std::vector<std::string> ChangedFromDefaults(const RemoteGameConfig& config) {
    // The defaults are the expected side, so paths come in the order of the written record, not in
    // that of the JSON. The case tables must list them that way.
    return config_test::DifferentPaths(
        engine::ToJsonValue(RemoteGameConfig{}, engine::WriteMode::Full),
        engine::ToJsonValue(config, engine::WriteMode::Full));
}

// `changed` holds the full list of expected paths, in order; an empty list means the record still
// equals the defaults.
struct ReadCase {
    const char* name;
    const char* json;
    std::vector<std::string> changed;
};

// Only what the JSON carries changes; lists carried by the JSON replace the default list.
TEST(RemoteGameConfigRead, OnlyTheMembersTheJsonCarriesChange) {
    // A value has to differ from its default to show up in `changed`, so a case goes blind if a
    // default is ever moved onto the value it uses.
    const std::vector<ReadCase> cases{
        {"one top-level member", R"({"autoSaveInterval":30})", {"autoSaveInterval"}},
        {"name in other letter case", R"({"AutoSaveInterval":30})", {"autoSaveInterval"}},
        {"one nested member",
         R"({"combatBalance":{"enemyHpCoef":20}})",
         {"combatBalance.enemyHpCoef"}},
        {"a list replaces the defaults",
         R"({"sandwichOfferTypesOrder":[45]})",
         {"sandwichOfferTypesOrder"}},
        {"a row list replaces the defaults",
         R"({"trinketsBalance":{"trinketCosts":[{"rarity":26,"cost_01":1}]}})",
         {"trinketsBalance.trinketCosts"}},
        {"an empty object changes nothing", R"({})", {}},
        {"unknown members are ignored", R"({"noSuchMember":1,"combatBalance":{"nope":true}})", {}},
        {"null keeps the default", R"({"autoSaveInterval":null,"shopBalance":null})", {}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        RemoteGameConfig config;
        EXPECT_TRUE(ApplyRemoteJson(c.json, config).Ok());
        EXPECT_THAT(ChangedFromDefaults(config), ElementsAreArray(c.changed));
    }
    RemoteGameConfig config;
    // The table above sees only that the list changed. This looks inside: one row is left, and
    // rarity 26 in the JSON is found again as Gold_T2_3.
    ApplyRemoteJson(R"({"trinketsBalance":{"trinketCosts":[{"rarity":26,"cost_01":1}]}})", config);
    ASSERT_EQ(config.trinketsBalance.trinketCosts.size(), 1u);
    EXPECT_EQ(config.trinketsBalance.GetTrinketCost(TrinketsRarity::Gold_T2_3)->cost_01, 1);
}

// `logged` is the path the warning has to contain, with its parent record or list index, such as
// "sandwichOfferTypesOrder[1]".
struct BadMemberCase {
    const char* name;
    const char* json;
    std::vector<std::string> changed;  // the good members around the bad one
    const char* logged;
};

// A member that does not read keeps its default and is logged; the rest still applies.
TEST(RemoteGameConfigRead, ABadMemberIsLoggedAndKeepsItsDefault) {
    // The range cases lie just past what the type holds: 3000000000 is above the 32-bit maximum of
    // 2147483647, and 1e400 is above the largest double, about 1.8e308. In [45,"x"] the first
    // entry reads well, yet the default list stays whole instead of being cut to one entry.
    const std::vector<BadMemberCase> cases{
        {"text for a number",
         R"({"autoSaveInterval":"fast","autoSavesForCloud":5})",
         {"autoSavesForCloud"},
         "autoSaveInterval"},
        {"number for a flag",
         R"({"enableVipV2":1,"debugEnabled":1})",
         {"debugEnabled"},
         "enableVipV2"},
        {"fraction for an int", R"({"gasResourceLimit":2.5})", {}, "gasResourceLimit"},
        {"int out of range", R"({"debugEnabled":3000000000})", {}, "debugEnabled"},
        {"bad member inside a nested record",
         R"({"combatBalance":{"enemyHpCoef":"x","baseEnemyHealth":60}})",
         {"combatBalance.baseEnemyHealth"},
         "combatBalance.enemyHpCoef"},
        {"bad entry keeps the whole default list",
         R"({"sandwichOfferTypesOrder":[45,"x"]})",
         {},
         "sandwichOfferTypesOrder[1]"},
        {"object for a list",
         R"({"skinsOfferWidgetDisplayDays":{"a":1}})",
         {},
         "skinsOfferWidgetDisplayDays"},
        {"list for a nested record", R"({"bonusBalance":[1,2]})", {}, "bonusBalance"},
        {"number no double holds",
         R"({"lootModifier":1e400,"autoSavesForCloud":5})",
         {"autoSavesForCloud"},
         "lootModifier"},
        {"number no double holds, nested",
         R"({"combatBalance":{"enemyHpCoef":-1e999,"baseEnemyHealth":60}})",
         {"combatBalance.baseEnemyHealth"},
         "combatBalance.enemyHpCoef"},
    };
    for (const BadMemberCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Created before the read and anew for each case, so a warning from an earlier case cannot
        // satisfy the check.
        engine::LogCapture log;
        RemoteGameConfig config;
        const engine::ReadResult result = ApplyRemoteJson(c.json, config);
        // A skipped member does not make the read fail: the result stays Ok and lists the bad
        // member once in `skipped`.
        EXPECT_TRUE(result.Ok()) << result.error;
        EXPECT_EQ(result.skipped.size(), 1u);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged));
        EXPECT_THAT(ChangedFromDefaults(config), ElementsAreArray(c.changed));
    }
}

// Text that is not a JSON object leaves the record exactly as it was and is an error.
TEST(RemoteGameConfigRead, JsonThatIsNotAnObjectChangesNothing) {
    // In order: an unclosed object, empty text, a list, a string, a number and null. A null
    // document is refused, although a null member merely keeps its default.
    for (const char* json : {"{\"autoSaveInterval\":30", "", "[1,2]", "\"text\"", "42", "null"}) {
        SCOPED_TRACE(json);
        engine::LogCapture log;
        RemoteGameConfig config;
        // Written by hand before the read, so the comparison covers a record that has already been
        // changed, not just a fresh one.
        config.autoSavesForCloud = 7;
        const std::string before = engine::ToJson(config, engine::WriteMode::Full);
        EXPECT_FALSE(ApplyRemoteJson(json, config).Ok());
        EXPECT_EQ(engine::ToJson(config, engine::WriteMode::Full), before);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[RemoteGameConfig]"));
    }
}

// `member` is the name the warning must mention; `json` carries the value that must not be taken
// over.
struct IntervalCase {
    const char* member;
    const char* json;
};

// Waiting times at or below 0, or not finite, from the remote side fall back to the defaults,
// with a warning.
TEST(RemoteGameConfigRead, IntervalsAtOrBelowZeroFallBackToTheDefaults) {
    // JSON has no number literal for values that are not finite, so these two cases carry them as
    // the strings "NaN" and "Infinity".
    const std::vector<IntervalCase> cases{
        {"autoSaveInterval", R"({"autoSaveInterval":0})"},
        {"autoSaveInterval", R"({"autoSaveInterval":-5})"},
        {"autoSaveInterval", R"({"autoSaveInterval":"NaN"})"},
        {"autoSaveInterval", R"({"autoSaveInterval":"Infinity"})"},
        {"gasProduceInterval", R"({"gasProduceInterval":0})"},
        {"oilProduceInterval", R"({"oilProduceInterval":-720})"},
        {"defaultProduceInterval", R"({"defaultProduceInterval":0})"},
        {"raceEventIterationDuration", R"({"raceEventIterationDuration":0})"},
    };
    for (const IntervalCase& c : cases) {
        SCOPED_TRACE(c.json);
        engine::LogCapture log;
        const RemoteGameConfig config = ReadRemoteGameConfig(c.json);
        // Nothing may differ, which shows both that the bad interval was replaced and that no
        // other member was touched.
        EXPECT_THAT(ChangedFromDefaults(config), IsEmpty());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.member));
    }
}

// Any remote document reads into a record or is refused as a whole, never a crash; whatever
// it held, the waiting times stay positive and finite.
TEST(RemoteGameConfigRead, Fuzz) {
    // The deep documents put pressure on recursion in the parser and reader. The two raw strings
    // after them join into one document that mixes a non-finite interval and an overflowing number
    // with members of ordinary form.
    test_support::RunFuzzLoop(
        {test_support::DeepNesting(100'000), test_support::DeepObject(10'000),
         R"({"autoSaveInterval":"Infinity","lootModifier":1e400,"sandwichOfferTypesOrder":[44],)"
         R"("combatBalance":{"enemyHpCoef":2},"tradeOffersOverride":[{}]})"},
        [](std::string_view text) {
            engine::LogCapture log;
            const RemoteGameConfig config = ReadRemoteGameConfig(text);
            // Both halves are needed: infinity passes the comparison with 0 and is caught only by
            // isfinite, while NaN fails either one.
            EXPECT_TRUE(config.autoSaveInterval > 0 && std::isfinite(config.autoSaveInterval));
        });
}

}  // namespace
}  // namespace game
