/*
 * Guards the built-in remote config defaults by writing a default record in full and comparing it
 * with a JSON table kept beside the tests. The second test changes a record on purpose to show
 * that the comparison notices and names the member.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "JsonMemberDiff.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/schema/Record.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The built-in defaults as the tables give them, in the record's full written form.
engine::JsonValue ExpectedDefaults() {
    std::ifstream file(ASHCAMP_SOURCE_DIR "/tests/config/remote/RemoteGameConfigDefaults.json");
    std::stringstream text;
    text << file.rdbuf();
    engine::JsonParseResult parsed = engine::ParseJson(text.str());
    // EXPECT rather than ASSERT, because gtest's fatal assertions cannot be used in a function
    // that returns a value.
    EXPECT_TRUE(parsed.Ok()) << parsed.error;
    return parsed.value;
}

TEST(RemoteGameConfigDefaults, EveryMemberEqualsTheTables) {
    const engine::JsonValue written =
        engine::ToJsonValue(RemoteGameConfig{}, engine::WriteMode::Full);
    EXPECT_THAT(config_test::JsonDifferences(ExpectedDefaults(), written), IsEmpty());
}

TEST(RemoteGameConfigDefaults, AChangedDefaultIsNamedByItsPath) {
    RemoteGameConfig config;
    config.combatBalance.enemyHpCoef = 14.0f;
    // Changing one entry keeps the list length, so the path carries the index 398; the pop_back
    // below changes the length and is reported at the list itself.
    config.zombieNestBalance.increasePercentPerLevel[398] = 1;
    config.trinketsBalance.trinketCosts.pop_back();
    EXPECT_THAT(config_test::DifferentPaths(ExpectedDefaults(),
                                            engine::ToJsonValue(config, engine::WriteMode::Full)),
                ElementsAre("combatBalance.enemyHpCoef", "trinketsBalance.trinketCosts",
                            "zombieNestBalance.increasePercentPerLevel[398]"));
}

}  // namespace
}  // namespace game
