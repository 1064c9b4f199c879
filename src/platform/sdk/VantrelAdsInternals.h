#pragma once

#include <string>

#include "engine/schema/Schema.h"

namespace game {

// The ad-unit ids of the configuration document ("ad_internals").
struct VantrelAdsInternals {
    std::string amazon_app_id;
    std::string amazon_banner_id;
    std::string amazon_banner_tablet_id;
    std::string amazon_interstital_id;
    std::string amazon_rewarded_id;
    std::string banner_id;
    std::string interstitial_id;
    std::string rewarded_id;
    bool banner_enabled = true;

    static void Describe(engine::Schema<VantrelAdsInternals>& schema);
};

// One placement switch ("ads_placements" entries).
struct VantrelAdsPlacments {
    std::string placement;
    std::string status;
    std::string type;

    static void Describe(engine::Schema<VantrelAdsPlacments>& schema);
};

}  // namespace game
