/*
 * Brings the SDK's configuration into force, first from a local copy and then from the server.
 * RemoteConfigRoutine wraps FetchAndApply, whose first request yields the address of the document
 * and whose second fetches the document itself. Both the local and the fetched text go through
 * ApplyDocument, which replaces the records in force section by section. Country timings, level
 * tokens and the fraud check work on those records, so they run after the fetched document is
 * applied, and the text is saved last for the next start.
 */
#include "platform/sdk/VantrelRemoteConfig.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <exception>
#include <utility>

#include "config/remote/RemoteGameConfigReader.h"
#include "engine/core/Log.h"
#include "engine/http/HttpUrl.h"
#include "engine/random/Random.h"
#include "engine/schema/Record.h"
#include "engine/storage/StoredSettings.h"
#include "foundation/logging/ThreadLogCount.h"
#include "foundation/utils/Utf8Text.h"
#include "platform/sdk/RemoteConfigResponse.h"
#include "platform/sdk/StoredWrites.h"
#include "platform/sdk/VantrelStoredKeys.h"

namespace game {

namespace {

constexpr engine::ReadOptions kLenient{.mode = engine::ReadMode::Lenient};

// A document member by name: the exact name first, then ignoring letter case.
const engine::JsonValue* FindMember(const engine::JsonValue& object, std::string_view name) {
    // The exact pass runs over the whole object first, so "game_config" wins even when a
    // "Game_Config" stands before it.
    if (const engine::JsonValue* exact = object.Find(name)) {
        return exact;
    }
    for (const engine::JsonMember& member : object.AsObject()) {
        if (engine::EqualsIgnoreCase(member.name, name)) {
            return &member.value;
        }
    }
    return nullptr;
}

// Replaces the record as a whole and does not merge its fields: a document with ad_config also
// discards timings that a tier had written into adsConfig_.
template <typename T>
void ReplaceWhenPresent(const std::optional<T>& member, T& current) {
    if (member) {
        current = *member;
    }
}

// Accepts only text that is a number to its last character: "12" gives 12 and "-3" gives -3, while
// "", "12a", " 12", "+12" and values too large for int give none.
std::optional<int> ParseWholeInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

bool Contains(const std::vector<std::string>& texts, std::string_view text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::string FailureText(const engine::HttpResponse& response) {
    if (!response.Answered()) {
        return response.errorText.empty() ? std::string(engine::ToString(response.error))
                                          : response.errorText;
    }
    return "HTTP status " + std::to_string(response.status);
}

// Lowercased so that hosts compare without regard to case; an address that does not parse gives an
// empty string, which callers must not take for a host.
std::string HostOf(const std::string& url) {
    std::string error;
    const auto parsed = engine::HttpUrl::Parse(url, error);
    return parsed ? utf8::ToLower(parsed->host) : std::string();
}

}  // namespace

// Cancellation is passed on and leaves initialized_ false. Other standard exceptions are logged
// and end like a normal run, so code waiting for Initialized() is not held up by a failed fetch.
engine::Task<void> VantrelRemoteConfig::RemoteConfigRoutine() {
    try {
        co_await FetchAndApply();
    } catch (const engine::OperationCanceledError&) {
        throw;  // the SDK is going away
    } catch (const std::exception& error) {
        engine::log::Error(std::string("[REMOTECONFIG] Remote config routine failed: ") +
                           error.what());
    }
    initialized_ = true;
}

engine::Task<void> VantrelRemoteConfig::FetchAndApply() {
    LoadLocalGameConfig(s_.config.gameId, s_.device.appVersion);
    // Read after the local load, because that load sets the flag to 0 when no saved copy exists. A
    // flagged install with a saved copy stops here, keeps the local configuration and sends no
    // request.
    if (s_.settings.GetInt(vantrel_keys::kFraud) == 1) {
        s_.state.blockFraudEvents = true;
        co_return;
    }

    const engine::Task<std::optional<std::string>> firstStage =
        GetRemoteConfig(BuildRemoteConfigRequest(), "1st");
    const std::optional<std::string> firstBody = co_await firstStage;
    RemoteConfigResponse response;
    const bool readable =
        firstBody && engine::FromJson(*firstBody, response, kLenient).Ok() && !response.url.empty();
    if (!readable) {
        engine::log::Error("Problem with getting 1st remote config.");
        co_return;
    }
    const std::string secondProblem =
        "Problem with getting 2nd remote config from URL: " + response.url;
    // The second address comes from the first answer, so it is held to the endpoint's host before
    // anything is requested from it.
    if (!OnConfiguredHost(response.url)) {
        engine::log::Error(
            "[REMOTECONFIG] 2nd remote config refused: not an http(s) address on "
            "the configuration host");
        engine::log::Error(secondProblem);
        co_return;
    }

    // This request gets only an address and a timeout; the bearer token and the query values go
    // with the first stage alone.
    engine::HttpRequest second;
    second.url = response.url;
    // Multiplied before the cast so that fractions of a second survive: 2.5 seconds become 2500
    // ms.
    second.timeout = std::chrono::milliseconds(
        static_cast<long long>(s_.config.configStageTimeoutSeconds * 1000.0));
    const engine::Task<std::optional<std::string>> secondStage =
        GetRemoteConfig(std::move(second), "2nd");
    const std::optional<std::string> document = co_await secondStage;
    if (!document || !ApplyDocument(*document, false)) {
        engine::log::Error(secondProblem);
        co_return;
    }
    // Reached only with a fetched document applied, so version_ stays empty while just the local
    // copy is in force. The switches below come from the first answer and override those taken
    // from the local copy.
    version_ = remoteJsonConfig_.version;
    debug_ = response.debug;
    mediationDebugger_ = response.mediation_debugger;
    gdpr_ = response.gdpr;
    country_ = response.country;
    countryCode_ = response.country_code;
    // Has to follow ApplyDocument, which may replace adsConfig_ and with it any tier timings. The
    // settings passed are part of adsConfig_ itself; this works because ApplyTimings writes only
    // the four timing fields and leaves the tier list alone.
    UpdateCountryTimeSettings(adsConfig_.additional_time_settings, country_);
    ParseAdjustLevelEndTokens();
    CheckFraudInstallation(country_, s_.state.installStore);
    // Saves the text as received, and only once it has been applied, under the name that
    // LoadLocalGameConfig looks for at the next start with this version.
    EmbedConfig(*document, s_.config.gameId);
}

engine::HttpRequest VantrelRemoteConfig::BuildRemoteConfigRequest() const {
    const VantrelState& state = s_.state;
    engine::HttpRequest request;
    request.url = s_.config.endpoint + "/configs/version/" +
                  engine::EscapeQueryComponent(s_.config.gameId) + "/" +
                  engine::EscapeQueryComponent(s_.device.appVersion);
    request.query = {
        {"request_id", std::to_string(engine::Random::Range(100000000, 900000000))},
        {"device_idfa", state.deviceIDFA},
        {"device_id", state.deviceId},
        {"bundle_id", state.bundleId},
        {"sdk_version", VantrelState::kVersion},
        {"init_app_ver", state.firstGameInstallAppVersion},
        {"init_ts", std::to_string(state.firstGameInstallTime)},
        {"install_store", state.installStore},
    };
    request.headers.emplace("Authorization", "Bearer " + s_.config.appToken);
    request.timeout = std::chrono::milliseconds(
        static_cast<long long>(s_.config.configStageTimeoutSeconds * 1000.0));
    return request;
}

// The parameters are taken by value because the callers pass temporaries and await the task in a
// later statement; references would dangle by then.
engine::Task<std::optional<std::string>> VantrelRemoteConfig::GetRemoteConfig(
    engine::HttpRequest request, std::string stage) {
    // Copied before the request is moved away, since the error line still needs the address.
    const std::string url = request.url;
    const engine::Task<engine::HttpResponse> sent = s_.http.Send(std::move(request), s_.lifetime);
    const engine::HttpResponse response = co_await sent;
    if (!response.Succeeded()) {
        engine::log::Error("[REMOTECONFIG] " + stage +
                           " remote config error: " + "Error while fetching remote config from " +
                           url + ": " + FailureText(response));
        co_return std::nullopt;
    }
    // An empty body counts as no answer but is not logged here; FetchAndApply logs its own line
    // for the stage.
    if (response.body.empty()) {
        co_return std::nullopt;
    }
    co_return response.body;
}

bool VantrelRemoteConfig::OnConfiguredHost(const std::string& url) const {
    const std::string host = HostOf(url);
    // Without the empty check, two addresses that both fail to parse would compare equal and pass.
    return !host.empty() && host == HostOf(s_.config.endpoint);
}

bool VantrelRemoteConfig::ApplyDocument(std::string_view text, bool fromLocalCopy) {
    // The start-up applies the shipped or saved copy and then the fetched one, mostly the same
    // text: its records are applied again as they were read.
    if (keptText_ && *keptText_ == text) {
        ApplyKeptDocument(fromLocalCopy);
        return true;
    }
    // Created before the parse so that the count covers the parsing, the localization and the
    // reading of the records.
    const ThreadLogCount logged;
    engine::JsonParseResult parsed = engine::ParseJson(text);
    // Returning here leaves everything from the last applied document in place, including
    // keptText_ and the records that belong to it.
    if (!parsed.Ok() || !parsed.value.IsObject()) {
        engine::log::Error("[REMOTECONFIG] Configuration document not applied: " +
                           (parsed.Ok() ? std::string("not a JSON object") : parsed.error));
        return false;
    }
    VantrelRemoteJSONConfig document;
    engine::FromJsonValue(parsed.value, document, kLenient);
    if (document.localization) {
        s_.localization.Setup(*document.localization);
    }
    // Cleared first, so that a document without game_config does not leave an older one's settings
    // to be put back by ApplyKeptDocument.
    keptGameConfig_.reset();
    const engine::JsonValue* gameConfig = FindMember(parsed.value, "game_config");
    if (gameConfig != nullptr && !gameConfig->IsNull()) {
        // Starts from a new record, so values the document leaves out do not carry over from the
        // previous document.
        RemoteGameConfig fresh;
        ApplyRemoteJson(*gameConfig, fresh);
        s_.gameConfig = fresh;
        keptGameConfig_ = std::move(fresh);
    }
    // Must come before ApplyKeptRecords, which reads from remoteJsonConfig_.
    remoteJsonConfig_ = std::move(document);
    ApplyKeptRecords(fromLocalCopy);
    // A text whose reading logged lines is read again, so that they are logged again.
    keptText_.reset();
    if (logged.Lines() == 0) {
        keptText_ = std::string(text);
    }
    return true;
}

// Repeats the effects of ApplyDocument without parsing. It puts back the document's own ad_config
// too, so tier timings have to be applied again afterwards.
void VantrelRemoteConfig::ApplyKeptDocument(bool fromLocalCopy) {
    if (remoteJsonConfig_.localization) {
        s_.localization.SetupAgain();
    }
    if (keptGameConfig_) {
        s_.gameConfig = *keptGameConfig_;
    }
    ApplyKeptRecords(fromLocalCopy);
}

void VantrelRemoteConfig::ApplyKeptRecords(bool fromLocalCopy) {
    const VantrelRemoteJSONConfig& document = remoteJsonConfig_;
    ReplaceWhenPresent(document.game_settings, gameSettings_);
    ReplaceWhenPresent(document.internals, gameInternalSettings_);
    ReplaceWhenPresent(document.ad_config, adsConfig_);
    ReplaceWhenPresent(document.ad_internals, adsInternalSettings_);
    ReplaceWhenPresent(document.ads_placements, adsPlacmentSettings_);
    ReplaceWhenPresent(document.cross_promo, crossPromoData_);
    // For a fetched document these three come from the first-stage answer instead. Here gdpr is
    // text: "true" in any letter case turns it on, anything else, including an empty text, turns
    // it off.
    if (fromLocalCopy) {
        debug_ = document.debug;
        mediationDebugger_ = document.mediation_debugger;
        gdpr_ = engine::EqualsIgnoreCase(document.gdpr, "true");
    }
}

void VantrelRemoteConfig::LoadLocalGameConfig(const std::string& gameId,
                                              const std::string& version) {
    const std::string name = GameConfigFiles::FileName(gameId, version);
    std::optional<std::string> text;
    if (s_.files.Exists(name)) {
        text = s_.files.Read(name);
    } else {
        // Made durable with the start-up's other values, once the remote configuration is in.
        s_.settings.ApplyDeferred(engine::WriteBatch().SetInt(vantrel_keys::kFraud, 0));
        engine::log::Info("Local GameConfig for version " + version + " not found");
    }
    // The shipped text is looked up under the same name as the saved file. When neither exists,
    // the records keep the values they had.
    if (!text) {
        text = s_.builtInTexts.Find(name);
        if (!text) {
            engine::log::Warning("Embedded GameConfig for version " + version + " not found");
            return;
        }
    }
    if (!ApplyDocument(*text, true)) {
        engine::log::Error("LoadLocalGameConfig Resources exception: the document does not read");
    }
}

void VantrelRemoteConfig::EmbedConfig(const std::string& jsonString, const std::string& gameId) {
    s_.files.Write(GameConfigFiles::FileName(gameId, s_.device.appVersion), jsonString);
}

// Overlays only the timings the tier sets: a tier with just between_interstitial changes that one
// and keeps the other three.
void VantrelRemoteConfig::ApplyTimings(const AdsTimeSettings& tier) {
    adsConfig_.after_first_start = tier.after_first_start.value_or(adsConfig_.after_first_start);
    adsConfig_.after_start = tier.after_start.value_or(adsConfig_.after_start);
    adsConfig_.after_rewarded = tier.after_rewarded.value_or(adsConfig_.after_rewarded);
    adsConfig_.between_interstitial =
        tier.between_interstitial.value_or(adsConfig_.between_interstitial);
}

void VantrelRemoteConfig::UpdateCountryTimeSettings(
    const std::optional<AdsAdditionalSettings>& settings, const std::string& country) {
    if (!settings || settings->countries.empty() || country.empty()) {
        return;
    }
    const std::string wanted = utf8::ToLower(country);
    // Tiers are tried in document order and the first one listing the country wins, so a country
    // listed twice gets the earlier tier. Without a match, the timings and the status stay as they
    // are.
    for (const CountryTier& tier : settings->countries) {
        const bool holds = std::any_of(
            tier.countries.begin(), tier.countries.end(),
            [&wanted](const std::string& listed) { return utf8::ToLower(listed) == wanted; });
        if (holds) {
            ApplyTimings(tier);
            statusOfAdsTimeConfig_ = tier.id;
            return;
        }
    }
}

void VantrelRemoteConfig::UpdateCampaignTimeSettings(
    const std::optional<AdsAdditionalSettings>& settings, const std::string& campaign) {
    if (!settings || settings->campaigns.empty() || campaign.empty()) {
        return;
    }
    const std::string text = utf8::ToLower(campaign);
    for (const CampaignTier& tier : settings->campaigns) {
        for (const std::string& keyword : tier.campaigns) {
            // A keyword matches anywhere in the campaign name, ignoring case: "summer" is found in
            // "US_Summer_01". The first tier with a matching keyword ends the search.
            if (text.find(utf8::ToLower(keyword)) != std::string::npos) {
                ApplyTimings(tier);
                // Unlike the timings, both switches are taken over from the matching tier whatever
                // they hold.
                adsConfig_.disable_interstitial = tier.disable_interstitial;
                adsConfig_.disable_banner = tier.disable_banner;
                statusOfAdsTimeConfig_ = tier.id;
                return;
            }
        }
    }
}

void VantrelRemoteConfig::ParseAdjustLevelEndTokens() {
    for (const std::string& text : gameSettings_.adjust_level_end_tokens) {
        const auto colon = text.find(':');
        // Exactly one colon is required: "5:abc" gives level 5 with token "abc", while "abc",
        // "5:a:b" and "x:abc" are skipped without a log line.
        if (colon == std::string::npos || text.find(':', colon + 1) != std::string::npos) {
            continue;
        }
        if (const auto level = ParseWholeInt(std::string_view(text).substr(0, colon))) {
            parsedEndTokens_.push_back({*level, text.substr(colon + 1)});
        }
    }
}

void VantrelRemoteConfig::CheckFraudInstallation(const std::string& country,
                                                 const std::string& installer) {
    const std::vector<std::string>& rules = gameInternalSettings_.block_fraud_events;
    // "none" is tested first and so overrides a country or "all" in the same list. If neither
    // branch applies, the flag keeps its earlier value.
    if (Contains(rules, "none")) {
        s_.state.blockFraudEvents = false;
        // Deleting the two once keys gives app_start and app_store their single pass again, should
        // blocking be turned on later.
        StoreAndFlush(s_.settings,
                      engine::WriteBatch()
                          .SetInt(vantrel_keys::kFraud, 0)
                          .Delete(vantrel_keys::kSendFraudAppStart)
                          .Delete(vantrel_keys::kSendFraudAppStore),
                      "fraud flag");
    } else if (installer != "com.android.vending" &&
               (Contains(rules, country) || Contains(rules, "all"))) {
        // Reached for installs whose installer is not Google Play's package name. With the rule
        // "all" and an empty installer, for example, blocking starts now, and the stored 1 lets
        // the next start stop before its first request. The country must match a rule in exact
        // letter case.
        s_.state.blockFraudEvents = true;
        StoreAndFlush(s_.settings, engine::WriteBatch().SetInt(vantrel_keys::kFraud, 1),
                      "fraud flag");
    }
}

}  // namespace game
