/*
 * Builds the JSON texts that go with ad events, from the records the mediation delivers. Each
 * context function opens an object, writes its own members first and either lets AdInfoTail finish
 * it or closes it itself. The functions keep no state, so they can be called in any order.
 */
#include "platform/sdk/ads/AdEventTexts.h"

#include <charconv>
#include <utility>

#include "engine/schema/JsonWriter.h"

namespace game::ad_texts {

namespace {

void Member(engine::JsonWriter& out, std::string_view key, std::string_view value) {
    out.Key(key);
    out.String(value);
}

// The members every ad-information context ends with.
void AdInfoTail(engine::JsonWriter& out, const AdInfo& info) {
    // The caller must have begun the object and must write nothing after this call, since the tail
    // also closes it.
    Member(out, "network", info.networkName);
    Member(out, "ad_unit_identifier", info.adUnitId);
    Member(out, "network_placement", info.networkPlacement);
    Member(out, "creative_identifier", info.creativeId);
    Member(out, "ad_info_placement", info.placement);
    Member(out, "revenue_cpm", RevenueCpm(info.revenue));
    out.EndObject();
}

}  // namespace

std::string RevenueCpm(double revenue) {
    char buffer[64];
    // This overload of to_chars writes the shortest text that reads back as the same double,
    // regardless of locale. A revenue of 0.25 becomes "25000".
    const auto written = std::to_chars(buffer, buffer + sizeof(buffer), revenue * 100 * 1000);
    return std::string(buffer, written.ptr);
}

std::string LoadedContext(const AdInfo& info) {
    engine::JsonWriter out(256);
    out.BeginObject();
    Member(out, "waterfall_info_name", info.waterfall.name);
    Member(out, "waterfall_info_latency", std::to_string(info.waterfall.latencyMillis));
    AdInfoTail(out, info);
    return std::move(out).Take();
}

std::string ImpressionContext(const std::string& shownPlacement, const AdInfo& info) {
    engine::JsonWriter out(256);
    out.BeginObject();
    Member(out, "placement", shownPlacement);
    AdInfoTail(out, info);
    return std::move(out).Take();
}

std::string BannerContext(const AdInfo& info) {
    return ImpressionContext("banner", info);
}

std::string ErrorContext(const AdErrorInfo& error) {
    engine::JsonWriter out(128);
    out.BeginObject();
    Member(out, "error_info", error.message);
    Member(out, "waterfall_info_name", error.waterfall.name);
    // The latency is a JSON number here, while RewardedErrorContext writes it as a text; merging
    // the two functions would change the type one of the reports sends.
    out.Key("waterfall_info_latency");
    out.Integer(error.waterfall.latencyMillis);
    out.EndObject();
    return std::move(out).Take();
}

std::string RewardedErrorContext(const AdErrorInfo& error) {
    engine::JsonWriter out(128);
    out.BeginObject();
    Member(out, "error_info", error.message);
    Member(out, "waterfall_info_name", error.waterfall.name);
    Member(out, "waterfall_info_latency", std::to_string(error.waterfall.latencyMillis));
    out.EndObject();
    return std::move(out).Take();
}

std::string WaterfallList(const AdWaterfallInfo& waterfall) {
    // The size grows with the number of responses: three of them give 64 + 3 * 128 = 448.
    engine::JsonWriter out(64 + 128 * waterfall.responses.size());
    out.BeginArray();
    for (const AdNetworkResponse& response : waterfall.responses) {
        out.BeginObject();
        Member(out, "network_name", response.networkName);
        Member(out, "ad_load_state", response.loadState);
        Member(out, "latency", std::to_string(response.latencyMillis));
        // A response without an error still gets both error members, as empty texts, so each entry
        // has the same shape.
        Member(out, "error_code", response.error ? response.error->code : "");
        Member(out, "error_message", response.error ? response.error->message : "");
        out.EndObject();
    }
    out.EndArray();
    return std::move(out).Take();
}

std::string NetworkList(const std::vector<MediatedNetwork>& networks) {
    // A later network of a name replaces the earlier one in its place.
    std::vector<const MediatedNetwork*> byName;
    // Names become JSON keys below, so duplicates have to go first. For A, B, A the list ends as
    // the second A, then B. The pointers refer to the caller's vector, which outlives their use
    // here.
    for (const MediatedNetwork& network : networks) {
        bool replaced = false;
        for (const MediatedNetwork*& kept : byName) {
            if (kept->name == network.name) {
                kept = &network;
                replaced = true;
            }
        }
        if (!replaced) {
            byName.push_back(&network);
        }
    }
    engine::JsonWriter out(256);
    out.BeginObject();
    out.Key("network_info");
    out.BeginObject();
    for (const MediatedNetwork* network : byName) {
        out.Key(network->name);
        out.BeginObject();
        Member(out, "AdapterVersion", network->adapterVersion);
        Member(out, "SdkVersion", network->sdkVersion);
        out.EndObject();
    }
    out.EndObject();
    out.EndObject();
    return std::move(out).Take();
}

}  // namespace game::ad_texts
