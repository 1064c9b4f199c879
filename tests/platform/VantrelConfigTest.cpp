/*
 * Loads VantrelConfig from stored settings in three states: nothing stored, a valid JSON text and
 * one with a field of the wrong type. The same settings object is used throughout, so each step
 * overwrites the text of the one before.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/InMemoryStoredSettings.h"
#include "platform/sdk/VantrelConfig.h"

namespace game {
namespace {

TEST(VantrelConfigTest, DeploymentSettingsComeFromTheStoredSettingOrDefaultToTheLocalServer) {
    engine::InMemoryStoredSettings settings;
    const VantrelConfig defaults = VantrelConfig::Load(settings);
    EXPECT_EQ(defaults.endpoint, "http://127.0.0.1:7350");
    EXPECT_TRUE(defaults.gameId.empty());
    EXPECT_TRUE(defaults.appToken.empty());

    ASSERT_TRUE(settings.SetString(
        VantrelConfig::kSettingKey,
        R"({"gameId":"abc","appToken":"tok","endpoint":"https://cfg.example.com",)"
        R"("configStageTimeoutSeconds":1.5})"));
    const VantrelConfig set = VantrelConfig::Load(settings);
    EXPECT_EQ(set.gameId, "abc");
    EXPECT_EQ(set.appToken, "tok");
    EXPECT_EQ(set.endpoint, "https://cfg.example.com");
    EXPECT_DOUBLE_EQ(set.configStageTimeoutSeconds, 1.5);
    // The stored text does not name this field, so it keeps its default.
    EXPECT_DOUBLE_EQ(set.consentTimeoutSeconds, 5.0);

    // The number in gameId spoils the whole text: the well-formed appToken is not taken over
    // either, and the log must not show it.
    ASSERT_TRUE(settings.SetString(VantrelConfig::kSettingKey, R"({"gameId":7,"appToken":"tok"})"));
    engine::LogCapture log;
    const VantrelConfig broken = VantrelConfig::Load(settings);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "does not read, the defaults apply"));
    EXPECT_FALSE(log.Contains("tok"));
    EXPECT_TRUE(broken.appToken.empty());
}

}  // namespace
}  // namespace game
