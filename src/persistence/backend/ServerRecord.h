#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class IStoredSettings;
}

namespace game::gamekit {

// Where one server environment is reached.
struct ServerConfigRecord {
    std::string Protocol = "http";
    std::string Host = "127.0.0.1";
    int Port = 7350;
    std::string Key;  // the server key: a deployment setting, never built in
};

// The server environments; the kit connects to Config().
struct ServerRecord {
    static constexpr const char* kSettingKey = "gamekit.serverRecord";

    ServerConfigRecord Local;
    ServerConfigRecord Development;
    ServerConfigRecord Production;
    bool UseLocal = false;

    // Production, always (the other records are kept but not read).
    const ServerConfigRecord& Config() const { return Production; }

    // From its JSON form {"Local": {"Protocol", "Host", "Port", "Key"}, "Development": ...,
    // "Production": ..., "UseLocal"}; members left out keep their defaults. Null (with the
    // reason in `error`) when it does not read.
    static std::optional<ServerRecord> FromJson(std::string_view text, std::string& error);
    // The record kept in the stored setting "gamekit.serverRecord"; the defaults (the local
    // backend) when there is none, and with a logged error when it does not read.
    static ServerRecord Load(const engine::IStoredSettings& settings);
};

}  // namespace game::gamekit
