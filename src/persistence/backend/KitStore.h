#pragma once

#include <string>

#include "persistence/backend/Session.h"

namespace engine {
class IStoredSettings;
class ISecretStore;
}  // namespace engine

namespace game::gamekit {

class IDeviceInfo;

// What the kit remembers between runs. The token pair is a secret and lives in the secret
// store; the device id and whether the last sign-in used the provider are stored settings.
// Failed writes are logged (never with a token) and leave the previous values.
class KitStore {
public:
    static constexpr const char* kAuthTokenKey = "nakama.authToken";
    static constexpr const char* kRefreshTokenKey = "nakama.refreshToken";
    static constexpr const char* kDeviceIdKey = "nakama.deviceId";
    static constexpr const char* kProviderAuthKey = "nakama.providerAuth";

    KitStore(engine::IStoredSettings& settings, engine::ISecretStore& secrets);

    std::string AuthToken() const;
    std::string RefreshToken() const;
    void UpdateTokens(const Session& session);
    void DeleteTokens();

    // True only when the setting holds 1.
    bool ProviderAuth() const;
    // Written and flushed at once.
    void SetProviderAuth(bool value);

    // The stored device id; the platform's identifier, stored now, when there is none.
    std::string DeviceId(const IDeviceInfo& device);

private:
    engine::IStoredSettings& settings_;
    engine::ISecretStore& secrets_;
};

}  // namespace game::gamekit
