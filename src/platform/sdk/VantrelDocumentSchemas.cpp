// The field declarations of the SDK configuration document's records; JSON names are the
// member names.
#include "engine/schema/MemberField.h"
#include "platform/sdk/RemoteConfigResponse.h"
#include "platform/sdk/VantrelRemoteJSONConfig.h"

namespace game {

namespace {

template <typename Tier>
void DescribeTimings(engine::Schema<Tier>& schema) {
    using Timing = std::optional<int> Tier::*;
    schema.Field("after_first_start", static_cast<Timing>(&Tier::after_first_start));
    schema.Field("after_start", static_cast<Timing>(&Tier::after_start));
    schema.Field("after_rewarded", static_cast<Timing>(&Tier::after_rewarded));
    schema.Field("between_interstitial", static_cast<Timing>(&Tier::between_interstitial));
}

}  // namespace

void VantrelGameSettings::Describe(engine::Schema<VantrelGameSettings>& schema) {
    CONFIG_MEMBER(schema, VantrelGameSettings, facebook_id);
    CONFIG_MEMBER(schema, VantrelGameSettings, facebook_name);
    CONFIG_MEMBER(schema, VantrelGameSettings, facebook_client_token);
    CONFIG_MEMBER(schema, VantrelGameSettings, ga_key);
    CONFIG_MEMBER(schema, VantrelGameSettings, ga_secret);
    CONFIG_MEMBER(schema, VantrelGameSettings, admob_id);
    CONFIG_MEMBER(schema, VantrelGameSettings, adjust_id);
    CONFIG_MEMBER(schema, VantrelGameSettings, adjust_level_end_tokens);
    CONFIG_MEMBER(schema, VantrelGameSettings, firebase_level_end);
    CONFIG_MEMBER(schema, VantrelGameSettings, notification_level_show);
    CONFIG_MEMBER(schema, VantrelGameSettings, live_version);
    CONFIG_MEMBER(schema, VantrelGameSettings, cirrandel_schema);
    CONFIG_MEMBER(schema, VantrelGameSettings, cirrandel_host);
    CONFIG_MEMBER(schema, VantrelGameSettings, cirrandel_port);
    CONFIG_MEMBER(schema, VantrelGameSettings, cirrandel_key);
}

void VantrelGameInternals::Describe(engine::Schema<VantrelGameInternals>& schema) {
    CONFIG_MEMBER(schema, VantrelGameInternals, gdpr_enabled);
    CONFIG_MEMBER(schema, VantrelGameInternals, offline_time_enabled);
    CONFIG_MEMBER(schema, VantrelGameInternals, banner_enabled);
    CONFIG_MEMBER(schema, VantrelGameInternals, interstitial_enabled);
    CONFIG_MEMBER(schema, VantrelGameInternals, rewarded_enabled);
    CONFIG_MEMBER(schema, VantrelGameInternals, notification_enabled);
    CONFIG_MEMBER(schema, VantrelGameInternals, firebase_ads_events_enabled);
    CONFIG_MEMBER(schema, VantrelGameInternals, use_banner_version_settings);
    CONFIG_MEMBER(schema, VantrelGameInternals, events_disable_all);
    CONFIG_MEMBER(schema, VantrelGameInternals, events_disable_custom);
    CONFIG_MEMBER(schema, VantrelGameInternals, block_fraud_events);
}

void CountryTier::Describe(engine::Schema<CountryTier>& schema) {
    CONFIG_MEMBER(schema, CountryTier, id);
    CONFIG_MEMBER(schema, CountryTier, countries);
    DescribeTimings(schema);
}

void CampaignTier::Describe(engine::Schema<CampaignTier>& schema) {
    CONFIG_MEMBER(schema, CampaignTier, id);
    CONFIG_MEMBER(schema, CampaignTier, campaigns);
    DescribeTimings(schema);
    CONFIG_MEMBER(schema, CampaignTier, disable_interstitial);
    CONFIG_MEMBER(schema, CampaignTier, disable_banner);
}

void AdsAdditionalSettings::Describe(engine::Schema<AdsAdditionalSettings>& schema) {
    CONFIG_MEMBER(schema, AdsAdditionalSettings, countries);
    CONFIG_MEMBER(schema, AdsAdditionalSettings, campaigns);
}

void VantrelAdsConfig::Describe(engine::Schema<VantrelAdsConfig>& schema) {
    CONFIG_MEMBER(schema, VantrelAdsConfig, after_start);
    CONFIG_MEMBER(schema, VantrelAdsConfig, between_interstitial);
    CONFIG_MEMBER(schema, VantrelAdsConfig, between_interstitial_array);
    CONFIG_MEMBER(schema, VantrelAdsConfig, after_rewarded);
    CONFIG_MEMBER(schema, VantrelAdsConfig, after_first_start);
    CONFIG_MEMBER(schema, VantrelAdsConfig, additional_time_settings);
    CONFIG_MEMBER(schema, VantrelAdsConfig, test_ads);
    CONFIG_MEMBER(schema, VantrelAdsConfig, disable_interstitial);
    CONFIG_MEMBER(schema, VantrelAdsConfig, disable_banner);
}

void VantrelAdsInternals::Describe(engine::Schema<VantrelAdsInternals>& schema) {
    CONFIG_MEMBER(schema, VantrelAdsInternals, amazon_app_id);
    CONFIG_MEMBER(schema, VantrelAdsInternals, amazon_banner_id);
    CONFIG_MEMBER(schema, VantrelAdsInternals, amazon_banner_tablet_id);
    CONFIG_MEMBER(schema, VantrelAdsInternals, amazon_interstital_id);
    CONFIG_MEMBER(schema, VantrelAdsInternals, amazon_rewarded_id);
    CONFIG_MEMBER(schema, VantrelAdsInternals, banner_id);
    CONFIG_MEMBER(schema, VantrelAdsInternals, interstitial_id);
    CONFIG_MEMBER(schema, VantrelAdsInternals, rewarded_id);
    CONFIG_MEMBER(schema, VantrelAdsInternals, banner_enabled);
}

void VantrelAdsPlacments::Describe(engine::Schema<VantrelAdsPlacments>& schema) {
    CONFIG_MEMBER(schema, VantrelAdsPlacments, placement);
    CONFIG_MEMBER(schema, VantrelAdsPlacments, status);
    CONFIG_MEMBER(schema, VantrelAdsPlacments, type);
}

void VantrelCrossPromoItem::Describe(engine::Schema<VantrelCrossPromoItem>& schema) {
    CONFIG_MEMBER(schema, VantrelCrossPromoItem, app_id);
    CONFIG_MEMBER(schema, VantrelCrossPromoItem, icon);
    CONFIG_MEMBER(schema, VantrelCrossPromoItem, name);
    CONFIG_MEMBER(schema, VantrelCrossPromoItem, sequence);
    CONFIG_MEMBER(schema, VantrelCrossPromoItem, store_url);
}

void VantrelCrossPromoData::Describe(engine::Schema<VantrelCrossPromoData>& schema) {
    CONFIG_MEMBER(schema, VantrelCrossPromoData, cross_promo);
}

void LocalizationData::Describe(engine::Schema<LocalizationData>& schema) {
    CONFIG_MEMBER(schema, LocalizationData, code);
    CONFIG_MEMBER(schema, LocalizationData, ar);
    CONFIG_MEMBER(schema, LocalizationData, de);
    CONFIG_MEMBER(schema, LocalizationData, en);
    CONFIG_MEMBER(schema, LocalizationData, fr);
    CONFIG_MEMBER(schema, LocalizationData, hi);
    CONFIG_MEMBER(schema, LocalizationData, it);
    CONFIG_MEMBER(schema, LocalizationData, jp);
    CONFIG_MEMBER(schema, LocalizationData, ko);
    CONFIG_MEMBER(schema, LocalizationData, pt);
    CONFIG_MEMBER(schema, LocalizationData, ru);
    CONFIG_MEMBER(schema, LocalizationData, sp);
    CONFIG_MEMBER(schema, LocalizationData, tr);
    CONFIG_MEMBER(schema, LocalizationData, zh);
}

void RemoteConfigResponse::Describe(engine::Schema<RemoteConfigResponse>& schema) {
    CONFIG_MEMBER(schema, RemoteConfigResponse, version);
    CONFIG_MEMBER(schema, RemoteConfigResponse, debug);
    CONFIG_MEMBER(schema, RemoteConfigResponse, mediation_debugger);
    CONFIG_MEMBER(schema, RemoteConfigResponse, gdpr);
    CONFIG_MEMBER(schema, RemoteConfigResponse, country);
    CONFIG_MEMBER(schema, RemoteConfigResponse, country_code);
    CONFIG_MEMBER(schema, RemoteConfigResponse, url);
}

void VantrelRemoteJSONConfig::Describe(engine::Schema<VantrelRemoteJSONConfig>& schema) {
    CONFIG_MEMBER(schema, VantrelRemoteJSONConfig, game_settings);
    CONFIG_MEMBER(schema, VantrelRemoteJSONConfig, internals);
    CONFIG_MEMBER(schema, VantrelRemoteJSONConfig, ad_config);
    CONFIG_MEMBER(schema, VantrelRemoteJSONConfig, ad_internals);
    CONFIG_MEMBER(schema, VantrelRemoteJSONConfig, ads_placements);
    CONFIG_MEMBER(schema, VantrelRemoteJSONConfig, cross_promo);
    CONFIG_MEMBER(schema, VantrelRemoteJSONConfig, localization);
    CONFIG_MEMBER(schema, VantrelRemoteJSONConfig, version);
    CONFIG_MEMBER(schema, VantrelRemoteJSONConfig, debug);
    CONFIG_MEMBER(schema, VantrelRemoteJSONConfig, mediation_debugger);
    CONFIG_MEMBER(schema, VantrelRemoteJSONConfig, gdpr);
}

}  // namespace game
