/*
 * Runs the attribution start-up as one coroutine: it waits for the manager, starts the attribution
 * SDK with the remote app token, asks for the device id, waits a few seconds and then asks for the
 * attribution. The answers arrive in callbacks that may come after this object's end, so each
 * carries a cancellation token and checks it before touching members. A network that differs from
 * the stored source goes to SendAttributionToVantrel, which stores it, reports it raw and lets its
 * campaign select the ad timings.
 */
#include "platform/sdk/VantrelAdjust.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/schema/JsonInterop.h"
#include "engine/schema/JsonWriter.h"
#include "engine/tasks/Waits.h"
#include "platform/sdk/VantrelManager.h"

namespace game {

namespace {

struct FbInstallReferrerData {
    std::string publisherPlatform;
    std::string campaignGroupName;
    std::string adgroupName;
};

// A missing member and one of another type both give an empty text; the number 5, for instance,
// reads as "".
std::string TextMember(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

// A referrer that is not a JSON object counts as none.
std::optional<FbInstallReferrerData> ReadReferrer(const std::string& text) {
    std::string error;
    const nlohmann::json json = engine::ParseBoundedJson(text, &error);
    // The two cases differ in the log: broken text carries the parser's error, while valid JSON
    // such as [1] leaves the error empty and is logged as "not an object".
    if (json.is_discarded() || !json.is_object()) {
        engine::log::Warning(
            "[Vantrel Adjust] The Facebook install referrer is not a JSON object"
            " and counts as empty: " +
            (error.empty() ? std::string("not an object") : error));
        return std::nullopt;
    }
    return FbInstallReferrerData{TextMember(json, "fb_install_referrer_publisher_platform"),
                                 TextMember(json, "fb_install_referrer_campaign_group_name"),
                                 TextMember(json, "fb_install_referrer_adgroup_name")};
}

}  // namespace

VantrelAdjust::VantrelAdjust(IAttributionSdk& sdk, VantrelManager& manager)
    : sdk_(sdk), manager_(manager) {}

VantrelAdjust::~VantrelAdjust() {
    // Ends the waits of StartRoutine and marks the tokens held by the SDK callbacks, which then
    // return before using this object.
    lifetime_.Cancel();
}

void VantrelAdjust::Init() {
    if (started_) {
        return;
    }
    // Set before the routine starts, so another Init during the long wait does not start a second
    // one.
    started_ = true;
    StartRoutine().Forget();
}

engine::Task<void> VantrelAdjust::StartRoutine() {
    const engine::Task<void> ready =
        engine::WaitUntil([this] { return manager_.Initialized(); }, lifetime_.Token());
    co_await ready;
    // The version, the token and the device id are read only now, because the manager's state and
    // remote configuration are awaited above.
    sdk_.AddGlobalCallbackParameter("app_version", manager_.State().appVersion);
    const std::string& appToken = manager_.RemoteConfig().GameSettings().adjust_id;
    manager_.SendEvent("attribution_start", appToken);
    sdk_.Initialize(AttributionSdkConfig{.appToken = appToken,
                                         .environment = "production",
                                         .costDataInAttribution = true,
                                         .externalDeviceId = manager_.State().deviceId,
                                         .sendInBackground = true});
    // Captured by value in both callbacks, so it can still be asked when lifetime_ itself no
    // longer exists.
    const engine::CancellationToken token = lifetime_.Token();
    sdk_.GetAdid([this, token](const std::string& adid) {
        if (token.IsCancellationRequested()) {
            return;
        }
        if (adid.empty()) {
            engine::log::Warning(
                "[Vantrel Adjust] Failed to retrieve Adjust Adid: Adid is null or empty.");
            return;
        }
        manager_.SetExternalDeviceId(adid);
    });
    // The attribution is asked for 5 real seconds after the SDK's start, independent of the game's
    // time scale.
    const engine::Task<void> wait =
        engine::DelayRealtime(kAttributionQueryDelaySeconds, lifetime_.Token());
    co_await wait;
    sdk_.GetAttribution([this, token](const std::optional<AttributionRecord>& attribution) {
        if (token.IsCancellationRequested()) {
            return;
        }
        if (!attribution) {
            engine::log::Error("[Vantrel Adjust] Adjust attribution is null.");
            return;
        }
        engine::log::Info("[Vantrel Adjust] Adjust attribution retrieved: " + attribution->network);
        // Compares with the source stored in the manager; an equal network ends here, with no
        // event and no change of timings.
        if (attribution->network != manager_.State().source) {
            SendAttributionToVantrel(*attribution, 0);
        }
    });
}

void VantrelAdjust::SendAttributionToVantrel(const AttributionRecord& attribution, int tryCount) {
    const std::string& externalId = manager_.State().externalDeviceId;
    // An empty referrer is the ordinary case and skips the parser, so it logs no warning.
    const std::optional<FbInstallReferrerData> referrer =
        attribution.fbInstallReferrer.empty() ? std::nullopt
                                              : ReadReferrer(attribution.fbInstallReferrer);
    if (!referrer) {
        manager_.SendAttribution(attribution.network, attribution.campaign, attribution.creative,
                                 attribution.trackerToken, externalId, attribution.adgroup);
    } else {
        // With a readable referrer its platform, campaign group and ad group take the places of
        // network, campaign and creative; the tracker token, external id and ad group argument
        // still come from the attribution. A platform "unknown" is sent as "fb_unknown", while
        // "instagram" stays as it is.
        const std::string source =
            referrer->publisherPlatform == "unknown" ? "fb_unknown" : referrer->publisherPlatform;
        manager_.SendAttribution(source, referrer->campaignGroupName, referrer->adgroupName,
                                 attribution.trackerToken, externalId, attribution.adgroup);
    }
    // The raw report keeps the attribution's own values, even where the referrer replaced them
    // above.
    manager_.SendEvent("conversion_data", AttributionRawData(attribution, externalId, tryCount));
    VantrelRemoteConfig& remote = manager_.RemoteConfig();
    // A copy, so the tiers passed in do not depend on the configuration object that the update may
    // change.
    const std::optional<AdsAdditionalSettings> tiers = remote.AdsConfig().additional_time_settings;
    remote.UpdateCampaignTimeSettings(tiers, attribution.campaign);
    // Sent after the update, so the status describes the timings now in force.
    manager_.SendEventAfterInit("ads_timing_config", remote.StatusOfAdsTimeConfig());
}

std::string VantrelAdjust::AttributionRawData(const AttributionRecord& attribution,
                                              const std::string& adid, int tryCount) {
    engine::JsonWriter out(512);
    const auto text = [&out](std::string_view key, std::string_view value) {
        out.Key(key);
        out.String(value);
    };
    out.BeginObject();
    text("adid", adid);
    text("network", attribution.network);
    text("adgroup", attribution.adgroup);
    text("campaign", attribution.campaign);
    text("creative", attribution.creative);
    text("clickLabel", attribution.clickLabel);
    text("trackerName", attribution.trackerName);
    text("trackerToken", attribution.trackerToken);
    text("costType", attribution.costType);
    out.Key("costAmount");
    // An absent cost is written as 0, so the report does not tell it from a cost of zero.
    out.Double(attribution.costAmount.value_or(0.0));
    text("costCurrency", attribution.costCurrency);
    text("fbInstallReferrer", attribution.fbInstallReferrer);
    out.Key("tryCount");
    out.Integer(tryCount);
    out.EndObject();
    return std::move(out).Take();
}

}  // namespace game
