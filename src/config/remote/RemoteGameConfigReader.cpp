/*
 * Reads remote JSON over a configuration record and logs why when it cannot be applied. Text is
 * parsed first and then takes the same path as an already parsed value.
 */
#include "config/remote/RemoteGameConfigReader.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

namespace {

// Passes the result through unchanged after logging, so callers that ignore it, such as
// ReadRemoteGameConfig, still leave a trace in the log.
engine::ReadResult Reported(engine::ReadResult result) {
    if (!result.Ok()) {
        engine::log::Error("[RemoteGameConfig] Remote configuration not applied: " + result.error);
    }
    return result;
}

}  // namespace

engine::ReadResult ApplyRemoteJson(const engine::JsonValue& json, RemoteGameConfig& config) {
    // Checked before the read, so config is still untouched when this fails.
    if (!json.IsObject()) {
        return Reported({"expected a JSON object, got " +
                             std::string(engine::JsonValue::KindName(json.GetKind())),
                         {}});
    }
    // Lenient mode lets one unreadable member be skipped without losing the others.
    return Reported(engine::FromJsonValue(
        json, config,
        engine::ReadOptions{.mode = engine::ReadMode::Lenient, .source = "remote configuration"}));
}

engine::ReadResult ApplyRemoteJson(std::string_view json, RemoteGameConfig& config) {
    engine::JsonParseResult parsed = engine::ParseJson(json);
    // Returns before the other overload is reached, so a failure is logged once.
    if (!parsed.Ok()) {
        return Reported({parsed.error, {}});
    }
    return ApplyRemoteJson(parsed.value, config);
}

// The result is dropped on purpose of the signature: on failure the caller simply gets the
// defaults.
RemoteGameConfig ReadRemoteGameConfig(std::string_view json) {
    RemoteGameConfig config;
    ApplyRemoteJson(json, config);
    return config;
}

}  // namespace game
