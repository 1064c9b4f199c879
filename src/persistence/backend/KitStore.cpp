#include "persistence/backend/KitStore.h"

#include "engine/core/Log.h"
#include "engine/storage/SecretStore.h"
#include "engine/storage/StoredSettings.h"
#include "persistence/backend/IDeviceInfo.h"

namespace game::gamekit {
namespace {

void Report(const engine::StorageResult& result, const std::string& what) {
    if (!result) {
        engine::log::Error("[GameKit] Could not " + what + ": " + result.Error());
    }
}

}  // namespace

KitStore::KitStore(engine::IStoredSettings& settings, engine::ISecretStore& secrets)
    : settings_(settings), secrets_(secrets) {}

std::string KitStore::AuthToken() const {
    return secrets_.Get(kAuthTokenKey).value_or("");
}

std::string KitStore::RefreshToken() const {
    return secrets_.Get(kRefreshTokenKey).value_or("");
}

void KitStore::UpdateTokens(const Session& session) {
    // One write: a crash cannot pair a new session token with an old refresh token.
    Report(secrets_.SetAll(
               {{kAuthTokenKey, session.AuthToken()}, {kRefreshTokenKey, session.RefreshToken()}}),
           "keep the session tokens");
}

void KitStore::DeleteTokens() {
    Report(secrets_.Delete(kAuthTokenKey), "delete the session token");
    Report(secrets_.Delete(kRefreshTokenKey), "delete the refresh token");
}

bool KitStore::ProviderAuth() const {
    return settings_.HasKey(kProviderAuthKey) && settings_.GetInt(kProviderAuthKey, 0) == 1;
}

void KitStore::SetProviderAuth(bool value) {
    Report(settings_.SetInt(kProviderAuthKey, value ? 1 : 0), "store the sign-in kind");
    Report(settings_.Flush(), "flush the stored settings");
}

std::string KitStore::DeviceId(const IDeviceInfo& device) {
    std::string id = settings_.GetString(kDeviceIdKey);
    if (id.empty()) {
        id = device.UniqueIdentifier();
        Report(settings_.SetString(kDeviceIdKey, id), "store the device id");
    }
    return id;
}

}  // namespace game::gamekit
