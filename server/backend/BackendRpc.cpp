#include <algorithm>
#include <cctype>

#include "engine/schema/JsonInterop.h"
#include "server/backend/ApiError.h"
#include "server/backend/BackendService.h"

// The remote procedures the game calls.
namespace localserver::backend {

nlohmann::json BackendService::CallRpc(const Caller& caller, std::string id,
                                       const std::string& payload) {
    std::transform(id.begin(), id.end(), id.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (id == kMetadataRpc) {
        return UpdateMetadataRpc(caller, payload);
    }
    throw ApiError::NotFound("RPC function not found");
}

// Keeps the latest session variables the client reports. The override flag belongs to the
// server: once set there it stays, whatever the client sends back.
nlohmann::json BackendService::UpdateMetadataRpc(const Caller& caller, const std::string& payload) {
    const auto request = engine::ParseBoundedJson(payload);
    const auto invalid = [] { return ApiError::BadInput("Invalid metadata payload."); };
    if (request.is_discarded() || !request.is_object()) {
        throw invalid();
    }
    const auto override = request.value("override", nlohmann::json());
    const auto lastSession = request.value("last_session", nlohmann::json());
    if (!(override.is_null() || override.is_boolean()) ||
        !(lastSession.is_null() || lastSession.is_object())) {
        throw invalid();
    }
    for (const auto& value : lastSession.items()) {
        if (!value.value().is_string()) {
            throw invalid();
        }
    }
    std::lock_guard lock(mutex_);
    const auto user = FindUser(caller.userId);
    if (!user) {
        throw ApiError::NotFound("Account not found.");
    }
    auto metadata = engine::ParseBoundedJson(user->metadata);
    if (!metadata.is_object()) {
        metadata = nlohmann::json::object();
    }
    if (!metadata.value("override", nlohmann::json()).is_boolean() && override.is_boolean()) {
        metadata["override"] = override;
    }
    if (lastSession.is_object()) {
        metadata["last_session"] = lastSession;
    }
    Statement(db_, "UPDATE users SET metadata = ?, update_time = ? WHERE id = ?")
        .Bind(1, metadata.dump())
        .Bind(2, Now())
        .Bind(3, caller.userId)
        .Run();
    return nlohmann::json::object();
}

}  // namespace localserver::backend
