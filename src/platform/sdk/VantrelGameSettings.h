#pragma once

#include <string>
#include <vector>

#include "engine/schema/Schema.h"

namespace game {

// The SDK's game settings of the configuration document ("game_settings").
struct VantrelGameSettings {
    std::string facebook_id;
    std::string facebook_name;
    std::string facebook_client_token;
    std::string ga_key;
    std::string ga_secret;
    std::string admob_id;
    std::string adjust_id;
    // "<level>:<token>" texts.
    std::vector<std::string> adjust_level_end_tokens;
    int firebase_level_end = -1;
    int notification_level_show = 0;
    std::string live_version;
    std::string cirrandel_schema;
    std::string cirrandel_host;
    std::string cirrandel_port;
    std::string cirrandel_key;

    static void Describe(engine::Schema<VantrelGameSettings>& schema);
};

// The SDK's switches ("internals").
struct VantrelGameInternals {
    bool gdpr_enabled = false;
    bool offline_time_enabled = false;
    bool banner_enabled = true;
    bool interstitial_enabled = true;
    bool rewarded_enabled = true;
    bool notification_enabled = true;
    bool firebase_ads_events_enabled = true;
    bool use_banner_version_settings = false;
    bool events_disable_all = false;
    bool events_disable_custom = false;
    // Fraud rules: "none", "all" or country texts.
    std::vector<std::string> block_fraud_events;

    static void Describe(engine::Schema<VantrelGameInternals>& schema);
};

}  // namespace game
