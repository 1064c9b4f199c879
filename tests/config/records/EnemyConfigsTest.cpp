/*
 * Loads the enemy configs through a ServiceRig, first from the shipped data and then from edited
 * copies of it. Each DataCopy is changed before the rig on its root calls Load, since the configs
 * are read at that point.
 */
#include <gtest/gtest.h>

#include "config/records/EnemyConfigs.h"
#include "engine/core/Log.h"
#include "tests/config/ConfigTestSupport.h"

namespace config_test {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using game::EnemyType;

// The nine shipped kinds carry their character fields; a missing one keeps its default.
TEST(EnemyConfigsTest, TheShippedKindsCarryTheirCharacterFields) {
    ServiceRig rig;
    rig.service.Load();
    ASSERT_EQ(rig.service.EnemyConfigs().size(), 9u);
    for (const auto& config : rig.service.EnemyConfigs()) {
        SCOPED_TRACE(config->name);
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // the name has this prefix.
        EXPECT_EQ(config->uniqueName.rfind("ENEMY_", 0), 0u);
        EXPECT_FLOAT_EQ(config->aggroRange, 9.0F);
        EXPECT_GT(config->runningSpeed, 0.0F);
        EXPECT_GT(config->healthMultiplier, 0.0F);
    }
    DataCopy data;
    // The new text holds only the type needed to find the config, so the values checked below are
    // the defaults.
    data.Write("configs/enemies/EnemyWalker.json", R"({"enemyType": 2})");
    ServiceRig bare(data.Root());
    bare.service.Load();
    const auto walker = bare.service.GetEnemyConfigByType(EnemyType::Walker, {}).Result();
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->uniqueName, "Character");
    EXPECT_FLOAT_EQ(walker->aggroRange, 9.0F);
    EXPECT_FLOAT_EQ(walker->knockBackResistance, 0.0F);
}

TEST(EnemyConfigsTest, AMalformedMemberIsReportedWithItsFileAndName) {
    DataCopy data;
    data.Edit("configs/enemies/EnemyTank.json", "\"aggroRange\": 9", "\"aggroRange\": \"far\"");
    ServiceRig rig(data.Root());
    LogCapture capture;
    // A wrong member type makes the whole load throw; the log names the file and the member.
    EXPECT_ANY_THROW(rig.service.Load());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "configs/enemies/EnemyTank.json"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "aggroRange"));
}

}  // namespace
}  // namespace config_test
