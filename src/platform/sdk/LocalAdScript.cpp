/*
 * Reads the local ad script from JSON and refuses it as a whole if anything is wrong. The Describe
 * methods list the members of each record for the engine's schema, and an outcome nests its
 * responses as the script nests its outcomes. Load reads the file, parses it and checks the two
 * times; failures are logged and give a script with empty lists, so callers get a usable object
 * either way.
 */
#include "platform/sdk/LocalAdScript.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/schema/JsonLimits.h"
#include "engine/schema/MemberField.h"
#include "engine/schema/Record.h"

namespace game {

void LocalAdResponse::Describe(engine::Schema<LocalAdResponse>& schema) {
    CONFIG_MEMBER(schema, LocalAdResponse, network);
    CONFIG_MEMBER(schema, LocalAdResponse, state);
    CONFIG_MEMBER(schema, LocalAdResponse, latency);
    CONFIG_MEMBER(schema, LocalAdResponse, error_code);
    CONFIG_MEMBER(schema, LocalAdResponse, error_message);
}

void LocalAdOutcome::Describe(engine::Schema<LocalAdOutcome>& schema) {
    CONFIG_MEMBER(schema, LocalAdOutcome, fill);
    CONFIG_MEMBER(schema, LocalAdOutcome, network);
    CONFIG_MEMBER(schema, LocalAdOutcome, network_placement);
    CONFIG_MEMBER(schema, LocalAdOutcome, creative_id);
    CONFIG_MEMBER(schema, LocalAdOutcome, revenue);
    CONFIG_MEMBER(schema, LocalAdOutcome, error);
    CONFIG_MEMBER(schema, LocalAdOutcome, waterfall_name);
    CONFIG_MEMBER(schema, LocalAdOutcome, waterfall_latency);
    CONFIG_MEMBER(schema, LocalAdOutcome, responses);
}

void LocalAdNetwork::Describe(engine::Schema<LocalAdNetwork>& schema) {
    CONFIG_MEMBER(schema, LocalAdNetwork, name);
    CONFIG_MEMBER(schema, LocalAdNetwork, adapter_version);
    CONFIG_MEMBER(schema, LocalAdNetwork, sdk_version);
}

void LocalAdScript::Describe(engine::Schema<LocalAdScript>& schema) {
    CONFIG_MEMBER(schema, LocalAdScript, load_seconds);
    CONFIG_MEMBER(schema, LocalAdScript, ad_seconds);
    CONFIG_MEMBER(schema, LocalAdScript, consent_geography_gdpr);
    CONFIG_MEMBER(schema, LocalAdScript, networks);
    CONFIG_MEMBER(schema, LocalAdScript, interstitial);
    CONFIG_MEMBER(schema, LocalAdScript, rewarded);
    CONFIG_MEMBER(schema, LocalAdScript, banner);
}

LocalAdScript LocalAdScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::log::Error("[Ads] No local ad script " + file.string() + "; nothing fills");
        // The times are not named here and keep their defaults, so each load still waits 0.5 s and
        // then fails with "No fill".
        return {.networks = {}, .interstitial = {}, .rewarded = {}, .banner = {}};
    }
    std::ostringstream text;
    text << in.rdbuf();
    LocalAdScript script;
    const engine::ReadResult read = engine::FromJson(text.str(), script);
    // Infinity would pass the >= 0 test alone, hence isfinite. Zero is allowed and means an answer
    // in the next frame.
    const bool timesValid = std::isfinite(script.load_seconds) && script.load_seconds >= 0.0 &&
                            std::isfinite(script.ad_seconds) && script.ad_seconds >= 0.0;
    if (!read || !timesValid) {
        engine::log::Error(
            "[Ads] The local ad script " + file.string() + " is malformed: " +
            (read ? std::string("load_seconds and ad_seconds must be >= 0") : read.error) +
            "; nothing fills");
        // A fresh script is returned because the parsed one may be partly filled or hold the bad
        // times.
        return {.networks = {}, .interstitial = {}, .rewarded = {}, .banner = {}};
    }
    return script;
}

}  // namespace game
