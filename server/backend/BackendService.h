#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/ServerClock.h"
#include "server/backend/Database.h"
#include "server/backend/UserRow.h"

namespace localserver::backend {

struct BackendSettings {
    std::string serverKey;     // empty: every authentication is refused
    std::string googleSecret;  // verifies the Play Games stand-in's codes; empty: none verifies
    std::int64_t sessionLifetimeSeconds = 3600;
    std::int64_t refreshLifetimeSeconds = 7 * 24 * 3600;
    // The device store's receipt key (unpadded URL-safe base64); empty: no receipt validates.
    std::string storePublicKey;
};

// The user an accepted bearer token speaks for.
struct Caller {
    std::string userId;
    std::string username;
    std::map<std::string, std::string> vars;
};

// One stored object as the backend keeps it.
struct StoredObject {
    std::string collection;
    std::string key;
    std::string userId;
    std::string value;
    std::string version;
    int permissionRead = 1;
    int permissionWrite = 1;
};

// The game backend behind the routes: accounts with device and Google ids, signed session
// and refresh tokens, per-user storage objects and the remote procedures, kept in SQLite.
// Requests arrive as parsed JSON and leave as JSON; errors throw ApiError. Safe to call from
// any thread (one lock around everything).
class BackendService {
public:
    static constexpr const char* kMetadataRpc = "gamekit_client_user_update_metadata_rpc";
    static constexpr const char* kValidatePurchaseRpc = "store_validate_purchase";

    // An empty file keeps everything in memory.
    BackendService(const std::filesystem::path& databaseFile, ServerClock& clock);
    ~BackendService();

    void Configure(BackendSettings settings);
    BackendSettings Settings() const;

    // Authorization headers.
    void CheckServerKey(std::string_view authorization) const;
    Caller Authorize(std::string_view authorization);

    nlohmann::json AuthenticateDevice(const nlohmann::json& body, bool create,
                                      const std::string& username);
    nlohmann::json AuthenticateGoogle(const nlohmann::json& body, bool create,
                                      const std::string& username);
    nlohmann::json Refresh(const nlohmann::json& body);
    nlohmann::json Logout(const Caller& caller, const nlohmann::json& body);

    nlohmann::json GetAccount(const Caller& caller);
    nlohmann::json UpdateAccount(const Caller& caller, const nlohmann::json& body);
    nlohmann::json LinkDevice(const Caller& caller, const nlohmann::json& body);
    nlohmann::json UnlinkDevice(const Caller& caller, const nlohmann::json& body);
    nlohmann::json LinkGoogle(const Caller& caller, const nlohmann::json& body);
    nlohmann::json UnlinkGoogle(const Caller& caller, const nlohmann::json& body);

    nlohmann::json WriteStorage(const Caller& caller, const nlohmann::json& body);
    nlohmann::json ReadStorage(const Caller& caller, const nlohmann::json& body);
    nlohmann::json DeleteStorage(const Caller& caller, const nlohmann::json& body);

    // `payload` is the unwrapped payload text; the answer is {"payload": "..."} or {}.
    nlohmann::json CallRpc(const Caller& caller, std::string id, const std::string& payload);

    // Operator and test access.
    bool DeleteUser(const std::string& userId);
    std::optional<std::string> UserIdForDevice(const std::string& deviceId);
    std::optional<std::string> UserIdForGoogle(const std::string& googleId);
    std::optional<std::string> Metadata(const std::string& userId);
    bool SetMetadata(const std::string& userId, const std::string& metadata);
    std::optional<StoredObject> FindObject(const std::string& collection, const std::string& key,
                                           const std::string& userId);
    // The account a store transaction was first validated for.
    std::optional<std::string> ValidatedPurchaseOwner(const std::string& transactionId);

private:
    nlohmann::json SignIn(const std::string& kind, const std::string& id, bool create,
                          const std::string& username, const nlohmann::json& body);
    nlohmann::json IssueTokens(const std::string& userId, const std::string& username,
                               const std::map<std::string, std::string>& vars);
    std::optional<UserRow> FindUser(const std::string& userId);
    std::string VerifiedGoogleId(const nlohmann::json& body) const;
    int IdentifierCount(const std::string& userId);
    nlohmann::json UpdateMetadataRpc(const Caller& caller, const std::string& payload);
    nlohmann::json ValidatePurchaseRpc(const Caller& caller, const std::string& payload);
    std::int64_t Now() const { return clock_.NowUnixSeconds(); }

    mutable std::mutex mutex_;
    Database db_;
    ServerClock& clock_;
    BackendSettings settings_;

    // Stored in the database: tokens outlive the process when the database does.
    std::string sessionKey_;
    std::string refreshKey_;
};

}  // namespace localserver::backend
