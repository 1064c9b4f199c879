#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

namespace engine {
class IHttpClient;
}

namespace game {

// The client of the makers' template locking service. Every request is relative to the base
// address, which ends in "prefab_locker/"; after a login the requests carry its token. Any
// failure calls the error callback (when set) and gives the operation's failure value:
// false, no text, or "Unknown" for the lock holder.
class PrefabLockerClient {
public:
    static constexpr const char* kUnknownUser = "Unknown";

    PrefabLockerClient(engine::IHttpClient& http, std::string baseAddress, std::string projectId,
                       std::function<void()> onError = {});

    engine::Task<bool> AuthenticateAsync(std::string username, std::string password);
    engine::Task<std::optional<std::string>> GetLockedPrefabsAsync();
    engine::Task<bool> LockPrefabAsync(std::string name, std::string prefabPath);
    engine::Task<bool> UnlockPrefabAsync(std::string prefabPath);
    engine::Task<bool> IsPrefabLockedAsync(std::string prefabPath);
    engine::Task<std::string> GetLockedPrefabUserAsync(std::string prefabPath);
    // Ends every request in flight with its failure value.
    void CancelPendingRequests();

    bool Authorized() const { return !authorization_.empty(); }

private:
    using Query = std::vector<std::pair<std::string, std::string>>;

    engine::HttpRequest Request(engine::HttpMethod method, const std::string& path,
                                Query query = {}, std::string body = {}) const;
    Query ProjectQuery() const;
    Query PathQuery(std::string prefabPath) const;
    // None when cancelled.
    engine::Task<std::optional<engine::HttpResponse>> Send(engine::HttpRequest request);
    void Failed() const;

    engine::IHttpClient& http_;
    std::string baseAddress_;
    std::string projectId_;
    std::function<void()> onError_;
    std::string authorization_;
    engine::CancellationTokenSource pending_;
};

}  // namespace game

#endif
