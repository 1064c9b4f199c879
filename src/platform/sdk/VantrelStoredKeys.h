/*
 * Names the entries under which the SDK keeps its values between runs, as constants shared by the
 * code that reads and writes them.
 */
#pragma once

namespace game::vantrel_keys {

// The SDK's stored settings.
inline constexpr const char* kDeviceId = "vantrel_deviceId";
// The strings are the stored identity of each value: changing one makes the value already on a
// device unreachable under the new name. Their spelling is mixed, as in vantrel_sourceAppId and
// vantrel_play_time, and has to stay so.
inline constexpr const char* kSource = "vantrel_source";
inline constexpr const char* kCampaign = "vantrel_campaign";
inline constexpr const char* kCreative = "vantrel_creative";
inline constexpr const char* kTracker = "vantrel_tracker";
inline constexpr const char* kExternalDeviceId = "vantrel_externalDeviceId";
inline constexpr const char* kSourceAppId = "vantrel_sourceAppId";
inline constexpr const char* kOfflineTime = "vantrel_offlineTime";
inline constexpr const char* kLevel = "vantrel_level";
inline constexpr const char* kStage = "vantrel_stage";
inline constexpr const char* kTrackingPopupShown = "vantrel_trackingPopupShown";
inline constexpr const char* kRegisteredSkad = "vantrel_registeredSKAD";
inline constexpr const char* kNoAds = "vantrel_noads";
inline constexpr const char* kPlayTime = "vantrel_play_time";
inline constexpr const char* kInitAppVersion = "vantrel_init_app_version";
inline constexpr const char* kInitInstallTime = "vantrel_init_install_time";
inline constexpr const char* kGameStartCount = "vantrel_game_start_count";
inline constexpr const char* kFraud = "vantrel_fraud";
inline constexpr const char* kSendFraudAppStart = "vantrel_send_fraud_app_start";
inline constexpr const char* kSendFraudAppStore = "vantrel_send_fraud_app_store";
// Written by earlier versions; moved to the keys above at start.
inline constexpr const char* kLegacyInstallVersion = "first_game_install_version";
// This name lacks the vantrel_ prefix and must stay as it is, or a time stored under it can no
// longer be found and moved.
inline constexpr const char* kLegacyInstallTime = "first_game_install_time";

}  // namespace game::vantrel_keys
