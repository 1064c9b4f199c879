#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "server/RouteModule.h"
#include "server/devtools/DevToolsCredentials.h"

namespace localserver {

// The makers' template locking service, under /prefab_locker/:
//   POST Auth/login {"Username", "Password"}           -> {"Token"}, 401 for a wrong account
//   GET  Lock/get_locked_prefabs_list                   -> [{"Name", "PrefabPath", "ProjectId",
//                                                           "User"}]
//   POST Lock/lock_prefab {"Name", "PrefabPath", "ProjectId"}  409 when another holds it
//   POST Lock/unlock_prefab?projectId= {"PrefabPath", "ProjectId"}  404 unlocked, 403 another's
//   GET  Lock/is_prefab_locked?prefabPath=&projectId=   -> "True" or "False"
//   GET  Lock/get_locked_prefab_user?prefabPath=&projectId= -> the holder, 404 when unlocked
// Every Lock/ request needs "Bearer <token>" of a login; bodies that do not read get 400.
class PrefabLockerRoutes final : public IRouteModule {
public:
    static constexpr const char* kLoginRoute = "devtools.locker.login";
    static constexpr const char* kListRoute = "devtools.locker.list";
    static constexpr const char* kLockRoute = "devtools.locker.lock";
    static constexpr const char* kUnlockRoute = "devtools.locker.unlock";
    static constexpr const char* kIsLockedRoute = "devtools.locker.is-locked";
    static constexpr const char* kUserRoute = "devtools.locker.user";

    explicit PrefabLockerRoutes(DevToolsCredentials credentials)
        : credentials_(std::move(credentials)) {}

    // A lock another member holds, for tests.
    void SetLock(const std::string& projectId, const std::string& prefabPath, std::string name,
                 std::string user);
    void Register(RouteRegistry& routes, const ServerContext& context) override;

private:
    struct Lock {
        std::string name;
        std::string user;
    };
    using Key = std::pair<std::string, std::string>;  // project, template path

    // The user of the request's token; empty when it has none that is valid.
    std::string UserOf(const std::string& header) const;

    DevToolsCredentials credentials_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> tokens_;  // token -> user
    std::map<Key, Lock> locks_;
};

}  // namespace localserver
