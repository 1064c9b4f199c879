#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/schema/Schema.h"

namespace game {

struct LocalAdResponse {
    std::string network;
    std::string state;
    std::int64_t latency = 0;
    std::string error_code;
    std::string error_message;

    static void Describe(engine::Schema<LocalAdResponse>& schema);
};

// What one load of the local mediation answers.
struct LocalAdOutcome {
    bool fill = true;
    std::string network;
    std::string network_placement;
    std::string creative_id;
    double revenue = 0.0;
    std::string error;
    std::string waterfall_name;
    std::int64_t waterfall_latency = 0;
    std::vector<LocalAdResponse> responses;

    static void Describe(engine::Schema<LocalAdOutcome>& schema);
};

struct LocalAdNetwork {
    std::string name;
    std::string adapter_version;
    std::string sdk_version;

    static void Describe(engine::Schema<LocalAdNetwork>& schema);
};

// The local mediation's script: loads answer in turn from a format's list, its last entry
// for ever after; an empty list never fills.
struct LocalAdScript {
    double load_seconds = 0.5;
    double ad_seconds = 15.0;
    // The mediation's configuration puts the user in the GDPR region.
    bool consent_geography_gdpr = false;
    std::vector<LocalAdNetwork> networks;
    std::vector<LocalAdOutcome> interstitial;
    std::vector<LocalAdOutcome> rewarded;
    std::vector<LocalAdOutcome> banner;

    static void Describe(engine::Schema<LocalAdScript>& schema);

    // A script that cannot be read is logged by file and member and fills nothing.
    static LocalAdScript Load(const std::filesystem::path& file);
};

}  // namespace game
