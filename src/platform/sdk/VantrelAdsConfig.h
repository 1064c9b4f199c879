#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/schema/Schema.h"

namespace game {

// Ad timings in seconds that a tier may override; each is absent unless its JSON gives it.
struct AdsTimeSettings {
    std::optional<int> after_first_start;
    std::optional<int> after_start;
    std::optional<int> after_rewarded;
    std::optional<int> between_interstitial;
};

// Timings for the players of some countries.
struct CountryTier : AdsTimeSettings {
    std::string id;
    std::vector<std::string> countries;

    static void Describe(engine::Schema<CountryTier>& schema);
};

// Timings for installs whose attribution campaign holds one of the keywords.
struct CampaignTier : AdsTimeSettings {
    std::string id;
    std::vector<std::string> campaigns;
    bool disable_interstitial = false;
    bool disable_banner = false;

    static void Describe(engine::Schema<CampaignTier>& schema);
};

struct AdsAdditionalSettings {
    std::vector<CountryTier> countries;
    std::vector<CampaignTier> campaigns;

    static void Describe(engine::Schema<AdsAdditionalSettings>& schema);
};

// The ad timings of the configuration document ("ad_config").
struct VantrelAdsConfig {
    int after_start = 30;
    int between_interstitial = 35;
    std::vector<int> between_interstitial_array;
    int after_rewarded = 45;
    int after_first_start = 0;
    std::optional<AdsAdditionalSettings> additional_time_settings;
    bool test_ads = false;
    bool disable_interstitial = false;
    bool disable_banner = false;

    static void Describe(engine::Schema<VantrelAdsConfig>& schema);
};

}  // namespace game
