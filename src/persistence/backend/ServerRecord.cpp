#include "persistence/backend/ServerRecord.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/schema/JsonInterop.h"
#include "engine/storage/StoredSettings.h"

namespace game::gamekit {
namespace {

ServerConfigRecord ReadConfig(const nlohmann::json& json) {
    ServerConfigRecord config;
    config.Protocol = json.value("Protocol", config.Protocol);
    config.Host = json.value("Host", config.Host);
    config.Port = json.value("Port", config.Port);
    config.Key = json.value("Key", config.Key);
    if (config.Protocol != "http" && config.Protocol != "https") {
        throw std::invalid_argument("the protocol must be http or https");
    }
    if (config.Host.empty() || config.Port <= 0 || config.Port > 65535) {
        throw std::invalid_argument("the host must be set and the port within 1-65535");
    }
    return config;
}

}  // namespace

std::optional<ServerRecord> ServerRecord::FromJson(std::string_view text, std::string& error) {
    const auto json = engine::ParseBoundedJson(text);
    if (!json.is_object()) {
        error = "the server record is not a JSON object";
        return std::nullopt;
    }
    try {
        ServerRecord record;
        const auto empty = nlohmann::json::object();
        record.Local = ReadConfig(json.value("Local", empty));
        record.Development = ReadConfig(json.value("Development", empty));
        record.Production = ReadConfig(json.value("Production", empty));
        record.UseLocal = json.value("UseLocal", false);
        return record;
    } catch (const std::exception& problem) {
        error = problem.what();
        return std::nullopt;
    }
}

ServerRecord ServerRecord::Load(const engine::IStoredSettings& settings) {
    const std::string text = settings.GetString(kSettingKey);
    if (text.empty()) {
        return {};
    }
    std::string error;
    if (auto record = FromJson(text, error)) {
        return *record;
    }
    engine::log::Error(std::string("[GameKit] The setting \"") + kSettingKey +
                       "\" does not read as a server record (" + error +
                       "); the local backend is used.");
    return {};
}

}  // namespace game::gamekit
