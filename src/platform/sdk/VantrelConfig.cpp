/*
 * Reads the SDK's deployment settings from one stored JSON text into a record that starts out with
 * its defaults; Describe gives the reader the mapping from keys to members.
 */
#include "platform/sdk/VantrelConfig.h"

#include "engine/core/Log.h"
#include "engine/schema/Record.h"
#include "engine/storage/StoredSettings.h"

namespace game {

void VantrelConfig::Describe(engine::Schema<VantrelConfig>& schema) {
    // The quoted names are the keys in the stored JSON, so changing one stops existing settings
    // from being found under it.
    schema.Field("gameId", &VantrelConfig::gameId);
    schema.Field("appToken", &VantrelConfig::appToken);
    schema.Field("maxSdkKey", &VantrelConfig::maxSdkKey);
    schema.Field("endpoint", &VantrelConfig::endpoint);
    schema.Field("gdprTermOfUseLink", &VantrelConfig::gdprTermOfUseLink);
    schema.Field("gdprPrivacyPolicyLink", &VantrelConfig::gdprPrivacyPolicyLink);
    schema.Field("consentTimeoutSeconds", &VantrelConfig::consentTimeoutSeconds);
    schema.Field("advertisingIdTimeoutSeconds", &VantrelConfig::advertisingIdTimeoutSeconds);
    schema.Field("configStageTimeoutSeconds", &VantrelConfig::configStageTimeoutSeconds);
}

VantrelConfig VantrelConfig::Load(const engine::IStoredSettings& settings) {
    VantrelConfig config;
    const std::string text = settings.GetString(kSettingKey);
    // Nothing stored is a normal state, so the defaults are returned without a log line.
    if (text.empty()) {
        return config;
    }
    const engine::ReadResult read = engine::FromJson(text, config);
    if (!read.Ok()) {
        engine::log::Error(std::string("[Vantrel] The setting \"") + kSettingKey +
                           "\" does not read, the defaults apply: " + read.error);
    }
    return config;
}

}  // namespace game
