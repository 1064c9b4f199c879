/*
 * Lets the configured account log in for a token and then list, take, query and release locks on
 * prefabs, all held in memory. A login stores its token with the user name; the `authorized`
 * wrapper turns the token of a later request back into that name and passes it to the Lock/
 * handler, which compares it with the holder's. One mutex guards both tokens and locks. It is not
 * recursive, so UserOf must have let go of it before a handler locks it again.
 */
#include "server/devtools/PrefabLockerRoutes.h"

#include <httplib.h>
#include <sodium.h>

#include <array>
#include <nlohmann/json.hpp>

#include "engine/schema/JsonInterop.h"
#include "server/JsonAnswer.h"

namespace localserver {
namespace {

constexpr std::string_view kBearer = "Bearer ";
constexpr const char* kBase = "/prefab_locker/";

// 24 random bytes become 48 hex digits; the buffer has one more place for the terminating zero
// that sodium_bin2hex writes, and the returned string ends there.
std::string NewToken() {
    std::array<unsigned char, 24> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    std::array<char, 24 * 2 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    return hex.data();
}

// The named text members of a JSON object body; none when the body is not one or misses one.
std::optional<std::map<std::string, std::string>> Members(
    const std::string& body, std::initializer_list<const char*> names) {
    const nlohmann::json json = engine::ParseBoundedJson(body);
    if (!json.is_object()) {
        return std::nullopt;
    }
    std::map<std::string, std::string> members;
    for (const char* name : names) {
        const auto found = json.find(name);
        // An empty text counts as missing, so callers can use at() on the names they asked for
        // without it throwing, and never see an empty value. Members that were not asked for are
        // ignored.
        if (found == json.end() || !found->is_string() || found->get<std::string>().empty()) {
            return std::nullopt;
        }
        members[name] = found->get<std::string>();
    }
    return members;
}

void Text(httplib::Response& response, int status, const std::string& text) {
    response.status = status;
    response.set_content(text, "text/plain");
}

}  // namespace

// Overwrites whatever lock is there without asking who holds it, unlike the lock route.
void PrefabLockerRoutes::SetLock(const std::string& projectId, const std::string& prefabPath,
                                 std::string name, std::string user) {
    std::lock_guard lock(mutex_);
    locks_[{projectId, prefabPath}] = {std::move(name), std::move(user)};
}

// An empty result can stand for "no valid token" because login refuses empty user names and so
// never stores one. Call it without holding the mutex, which it takes itself.
std::string PrefabLockerRoutes::UserOf(const std::string& header) const {
    if (header.rfind(kBearer, 0) != 0) {
        return {};
    }
    std::lock_guard lock(mutex_);
    const auto found = tokens_.find(header.substr(kBearer.size()));
    return found != tokens_.end() ? found->second : std::string();
}

void PrefabLockerRoutes::Register(RouteRegistry& routes, const ServerContext&) {
    const std::string base = kBase;
    routes.Post(kLoginRoute, base + "Auth/login",
                [this](const httplib::Request& request, httplib::Response& response) {
                    const auto login = Members(request.body, {"Username", "Password"});
                    if (!login) {
                        return Answer(response, 400, {{"error", "expected Username, Password"}});
                    }
                    // An empty configured user turns login off. Members has already refused an
                    // empty password, so an account configured without one cannot log in either.
                    if (credentials_.lockerUser.empty() ||
                        !SameSecret(login->at("Username"), credentials_.lockerUser) ||
                        !SameSecret(login->at("Password"), credentials_.lockerPassword)) {
                        return Answer(response, 401, {{"error", "wrong user name or password"}});
                    }
                    const std::string token = NewToken();
                    std::lock_guard lock(mutex_);
                    // Adds to the tokens already there, so an earlier login of the same user keeps
                    // working.
                    tokens_[token] = login->at("Username");
                    Answer(response, 200, {{"Token", token}});
                });

    // Each Lock/ handler gets the caller's user; a request without a valid token never reaches
    // it.
    const auto authorized = [this](auto handler) {
        // Holds its own copy of the handler, because the lambdas passed in are temporaries of
        // Register while the routes go on being called. UserOf has released the mutex by the time
        // the handler runs.
        return [this, handler](const httplib::Request& request, httplib::Response& response) {
            const std::string user = UserOf(request.get_header_value("Authorization"));
            if (user.empty()) {
                return Answer(response, 401, {{"error", "log in first"}});
            }
            handler(request, response, user);
        };
    };

    routes.Get(kListRoute, base + "Lock/get_locked_prefabs_list",
               authorized([this](const httplib::Request&, httplib::Response& response,
                                 const std::string&) {
                   // Made an array at once, so that with no locks the answer is [] and not null.
                   nlohmann::json list = nlohmann::json::array();
                   std::lock_guard lock(mutex_);
                   // The map is sorted by its key, so the list comes out by project id and then by
                   // prefab path. The lock stays held for the whole loop, as `held` refers into
                   // the map.
                   for (const auto& [key, held] : locks_) {
                       list.push_back({{"Name", held.name},
                                       {"PrefabPath", key.second},
                                       {"ProjectId", key.first},
                                       {"User", held.user}});
                   }
                   Answer(response, 200, list);
               }));

    routes.Post(
        kLockRoute, base + "Lock/lock_prefab",
        authorized([this](const httplib::Request& request, httplib::Response& response,
                          const std::string& user) {
            const auto asked = Members(request.body, {"Name", "PrefabPath", "ProjectId"});
            if (!asked) {
                return Answer(response, 400, {{"error", "expected Name, PrefabPath, ProjectId"}});
            }
            // Looking up and writing happen under one lock; otherwise two users could both find
            // the prefab free and both be told they hold it.
            std::lock_guard lock(mutex_);
            const Key key{asked->at("ProjectId"), asked->at("PrefabPath")};
            // Only another user's lock is a conflict. The holder may lock again, which succeeds
            // and replaces the stored name.
            if (const auto held = locks_.find(key);
                held != locks_.end() && held->second.user != user) {
                return Answer(response, 409, {{"error", "locked by " + held->second.user}});
            }
            locks_[key] = {asked->at("Name"), user};
            Answer(response, 200, {{"locked", true}});
        }));

    routes.Post(
        kUnlockRoute, base + "Lock/unlock_prefab",
        authorized([this](const httplib::Request& request, httplib::Response& response,
                          const std::string& user) {
            const auto asked = Members(request.body, {"PrefabPath", "ProjectId"});
            // The project id is needed twice, as ProjectId in the body and projectId in the query.
            // A query without it reads as an empty text, which cannot equal the body's non-empty
            // one, so it gets 400 as well.
            if (!asked || request.get_param_value("projectId") != asked->at("ProjectId")) {
                return Answer(response, 400,
                              {{"error",
                                "expected PrefabPath, ProjectId and the same "
                                "projectId in the query"}});
            }
            std::lock_guard lock(mutex_);
            const auto held = locks_.find({asked->at("ProjectId"), asked->at("PrefabPath")});
            // Must come before the holder check, which reads through the iterator.
            if (held == locks_.end()) {
                return Answer(response, 404, {{"error", "not locked"}});
            }
            if (held->second.user != user) {
                return Answer(response, 403, {{"error", "locked by " + held->second.user}});
            }
            locks_.erase(held);
            Answer(response, 200, {{"locked", false}});
        }));

    // Returns a copy of the lock, so the two handlers below can use it after the mutex is
    // released, even if the prefab is unlocked meanwhile. They capture this lambda by value
    // because it is local to Register.
    const auto lockOf = [this](const httplib::Request& request) -> std::optional<Lock> {
        std::lock_guard lock(mutex_);
        const auto held = locks_.find(
            {request.get_param_value("projectId"), request.get_param_value("prefabPath")});
        return held != locks_.end() ? std::optional<Lock>(held->second) : std::nullopt;
    };

    routes.Get(kIsLockedRoute, base + "Lock/is_prefab_locked",
               authorized([lockOf](const httplib::Request& request, httplib::Response& response,
                                   const std::string&) {
                   // Tells a forgotten parameter from a prefab that is not locked; without this
                   // check both would answer "False".
                   if (!request.has_param("prefabPath") || !request.has_param("projectId")) {
                       return Answer(response, 400, {{"error", "expected prefabPath, projectId"}});
                   }
                   Text(response, 200, lockOf(request) ? "True" : "False");
               }));

    routes.Get(kUserRoute, base + "Lock/get_locked_prefab_user",
               authorized([lockOf](const httplib::Request& request, httplib::Response& response,
                                   const std::string&) {
                   // Absent parameters are not checked for here: they read as empty texts, which
                   // the lock route never stores, so such a request normally ends in the 404.
                   const auto held = lockOf(request);
                   if (!held) {
                       return Answer(response, 404, {{"error", "not locked"}});
                   }
                   Text(response, 200, held->user);
               }));
}

}  // namespace localserver
