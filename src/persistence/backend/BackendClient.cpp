/*
 * Talks to the game backend over HTTP with JSON bodies. The public calls build a Call inside
 * Guard, and a helper coroutine passes it to Send and turns the answer into a record.
 * Authentication and session refresh use the server key; the other calls carry the session's
 * bearer token. Failures reach the awaiting caller through the task: Transport when no answer
 * came, Api for a failing status, Data for an answer that does not read. No session is kept here,
 * so callers pass one to each call that needs it.
 */
#include "persistence/backend/BackendClient.h"

#include <sodium.h>

#include "engine/http/HttpUrl.h"
#include "engine/schema/JsonInterop.h"
#include "persistence/backend/KitError.h"

namespace game::gamekit {
namespace {

using Json = nlohmann::json;

// The encoded length counts the terminating NUL that libsodium writes, so the text is sized with
// it and loses it at the end. Four bytes give 8 characters plus the NUL, 9 in all, and 8 are
// returned.
std::string Base64(std::string_view bytes) {
    constexpr int variant = sodium_base64_VARIANT_ORIGINAL;
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), variant), '\0');
    sodium_bin2base64(text.data(), text.size(),
                      reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), variant);
    text.pop_back();
    return text;
}

KitException DataError(const std::string& what) {
    return KitException(KitError::Data("The server's answer does not read: " + what));
}

// The error an answer with a failing status stands for. 5xx bodies are not trusted to
// carry anything useful.
KitException ApiError(const engine::HttpResponse& response) {
    const auto body = engine::ParseBoundedJson(response.body);
    // Missing or mistyped members fall back, the code to -1 and the message to the status. A 404
    // with {"message":"gone"} gives code -1 and the text gone; a 404 whose body is no object gives
    // code -1 and "The server answered HTTP 404".
    if (response.status < 500 && body.is_object()) {
        const auto code = body.value("code", Json());
        const auto message = body.value("message", Json());
        return KitException(
            KitError::Api(response.status, code.is_number_integer() ? code.get<int>() : -1,
                          message.is_string() ? message.get<std::string>()
                                              : "HTTP " + std::to_string(response.status)));
    }
    return KitException(KitError::Api(
        response.status, -1, "The server answered HTTP " + std::to_string(response.status)));
}

// Reads an answer member with the default the server leaves out.
template <typename T>
T Read(const Json& object, const char* name, T fallback = T()) {
    // Looking up a member in a JSON value that is not an object finds nothing, so without this
    // check an answer of the wrong shape would read as defaults.
    if (!object.is_object()) {
        throw DataError("expected an object");
    }
    const auto it = object.find(name);
    // An explicit null counts as left out, so a display name of null reads as an empty text.
    if (it == object.end() || it->is_null()) {
        return fallback;
    }
    try {
        return it->get<T>();
    } catch (const Json::exception&) {
        throw DataError(std::string("member \"") + name + "\" has the wrong type");
    }
}

Json ObjectIds(const std::vector<StorageObjectId>& ids, bool withOwner) {
    Json list = Json::array();
    for (const auto& id : ids) {
        Json entry = {{"collection", id.collection}, {"key", id.key}};
        if (withOwner) {
            entry["user_id"] = id.userId;
        }
        // An empty version is left out and not sent as an empty text, so the id then names no
        // particular version.
        if (!id.version.empty()) {
            entry["version"] = id.version;
        }
        list.push_back(std::move(entry));
    }
    return list;
}

// Starts a call; an error in preparing it fails the task rather than the caller.
template <typename T, typename F>
engine::Task<T> Guard(F&& start) {
    // The lambda itself runs to its end before Guard returns, so the lambdas below may capture
    // their function's parameters by reference. They must stay plain functions that return a
    // coroutine's task: a lambda that is itself a coroutine could use those references after they
    // are gone.
    try {
        return start();
    } catch (...) {
        // Takes what is thrown before the request is under way, such as the error of
        // RequireSession or dump() refusing text that is not valid UTF-8.
        return engine::Task<T>::FromException(std::current_exception());
    }
}

std::vector<std::pair<std::string, std::string>> AuthQuery(
    bool create, const std::optional<std::string>& username) {
    std::vector<std::pair<std::string, std::string>> query{{"create", create ? "true" : "false"}};
    if (username) {
        query.emplace_back("username", *username);
    }
    return query;
}

void RequireSession(const SessionPtr& session) {
    if (!session) {
        throw KitException(KitError::Failure("There is no session to make the call with."));
    }
}

}  // namespace

BackendClient::BackendClient(engine::IHttpClient& http, ServerConfigRecord server,
                             std::chrono::milliseconds timeout)
    : http_(http), server_(std::move(server)), timeout_(timeout) {}

BackendClient::Call BackendClient::MakeCall(Method method, std::string path,
                                            std::string authorization,
                                            std::optional<std::string> body, Query query) {
    return Call{method, std::move(path), std::move(authorization), std::move(body),
                std::move(query)};
}

std::string BackendClient::ServerKeyAuthorization() const {
    // HTTP Basic credentials with the key as user name and an empty password, hence the trailing
    // colon: a key of abc encodes "abc:" and gives "Basic YWJjOg==".
    return "Basic " + Base64(server_.Key + ":");
}

std::string BackendClient::BearerAuthorization(const SessionPtr& session) {
    // Throws when there is no session, so it has to be called inside Guard for the caller to get a
    // failed task.
    RequireSession(session);
    return "Bearer " + session->AuthToken();
}

// Takes the call by value so that it lives in the coroutine's frame and outlasts the function that
// built it.
engine::Task<Json> BackendClient::Send(Call call, engine::CancellationToken cancellation) {
    engine::HttpRequest request;
    // The path is appended as it stands, so it must begin with a slash and already be escaped, as
    // RpcAsync does with its id.
    request.url =
        server_.Protocol + "://" + server_.Host + ":" + std::to_string(server_.Port) + call.path;
    request.query = std::move(call.query);
    request.timeout = timeout_;
    request.headers.emplace("Authorization", call.authorization);
    request.headers.emplace("Accept", "application/json");
    request.method =
        call.method == Method::Get ? engine::HttpMethod::Get : engine::HttpMethod::Post;
    if (call.method == Method::Put) {
        // The engine's client sends GET and POST only; the backend reads this as PUT.
        request.headers.emplace("X-HTTP-Method-Override", "PUT");
    }
    if (call.body) {
        request.body = std::move(*call.body);
    }
    const engine::HttpResponse response = co_await http_.Send(std::move(request), cancellation);
    // No answer is told apart from an answer with a failing status, since only the latter has an
    // HTTP status for callers such as AuthHandler to act on.
    if (!response.Answered()) {
        throw KitException(KitError::Transport(std::string(engine::ToString(response.error)) +
                                               ": " + response.errorText));
    }
    if (!response.Succeeded()) {
        throw ApiError(response);
    }
    // A blank body counts as an empty object, so calls sent through SendOnly succeed on it. The
    // readers then see defaults, such as empty lists and texts, while ReadSession fails for want
    // of a token.
    if (response.body.find_first_not_of(" \t\r\n") == std::string::npos) {
        co_return Json::object();
    }
    auto json = engine::ParseBoundedJson(response.body);
    if (!json.is_object()) {
        throw DataError("the body is not a JSON object");
    }
    co_return json;
}

engine::Task<SessionPtr> BackendClient::ReadSession(Call call) {
    const Json answer = co_await Send(std::move(call));
    const auto token = Read<std::string>(answer, "token");
    if (token.empty()) {
        throw DataError("no session token");
    }
    // The refresh token is not checked: when the answer has none, it is passed on as an empty
    // text.
    co_return Session::Restore(token, Read<std::string>(answer, "refresh_token"),
                               Read<bool>(answer, "created", false));
}

engine::Task<void> BackendClient::SendOnly(Call call) {
    co_await Send(std::move(call));
}

engine::Task<SessionPtr> BackendClient::AuthenticateDeviceAsync(std::string deviceId,
                                                                std::optional<std::string> username,
                                                                bool create,
                                                                SessionVariables vars) {
    return Guard<SessionPtr>([&] {
        return ReadSession(
            MakeCall(Method::Post, "/v2/account/authenticate/device", ServerKeyAuthorization(),
                     Json{{"id", deviceId}, {"vars", vars}}.dump(), AuthQuery(create, username)));
    });
}

engine::Task<SessionPtr> BackendClient::AuthenticateGoogleAsync(std::string token,
                                                                std::optional<std::string> username,
                                                                bool create,
                                                                SessionVariables vars) {
    return Guard<SessionPtr>([&] {
        return ReadSession(
            MakeCall(Method::Post, "/v2/account/authenticate/google", ServerKeyAuthorization(),
                     Json{{"token", token}, {"vars", vars}}.dump(), AuthQuery(create, username)));
    });
}

engine::Task<SessionPtr> BackendClient::SessionRefreshAsync(SessionPtr session,
                                                            SessionVariables vars) {
    return Guard<SessionPtr>([&] {
        // This request is authorised by the server key, so no BearerAuthorization call checks the
        // session before it is dereferenced below.
        RequireSession(session);
        // The member named token carries the refresh token here, unlike in the logout, where it
        // carries the access token.
        return ReadSession(
            MakeCall(Method::Post, "/v2/account/session/refresh", ServerKeyAuthorization(),
                     Json{{"token", session->RefreshToken()}, {"vars", vars}}.dump()));
    });
}

engine::Task<void> BackendClient::SessionLogoutAsync(SessionPtr session) {
    return Guard<void>([&] {
        return SendOnly(MakeCall(
            Method::Post, "/v2/session/logout", BearerAuthorization(session),
            Json{{"token", session->AuthToken()}, {"refresh_token", session->RefreshToken()}}
                .dump()));
    });
}

engine::Task<ApiAccount> BackendClient::GetAccountAsync(SessionPtr session,
                                                        engine::CancellationToken cancellation) {
    return Guard<ApiAccount>([&] {
        return ReadAccount(
            MakeCall(Method::Get, "/v2/account", BearerAuthorization(session), std::nullopt),
            cancellation);
    });
}

engine::Task<ApiAccount> BackendClient::ReadAccount(Call call,
                                                    engine::CancellationToken cancellation) {
    const Json answer = co_await Send(std::move(call), cancellation);
    // A missing user becomes an empty object, so its members read as their defaults; a user that
    // is not an object fails in the next Read.
    const Json user = Read<Json>(answer, "user", Json::object());
    ApiAccount account;
    account.user.id = Read<std::string>(user, "id");
    account.user.username = Read<std::string>(user, "username");
    account.user.displayName = Read<std::string>(user, "display_name");
    account.user.googleId = Read<std::string>(user, "google_id");
    account.user.metadata = Read<std::string>(user, "metadata", "{}");
    for (const auto& device : Read<Json>(answer, "devices", Json::array())) {
        account.devices.push_back(ApiAccountDevice{Read<std::string>(device, "id")});
    }
    co_return account;
}

engine::Task<void> BackendClient::UpdateAccountAsync(SessionPtr session, std::string username,
                                                     std::string displayName) {
    return Guard<void>([&] {
        return SendOnly(
            MakeCall(Method::Put, "/v2/account", BearerAuthorization(session),
                     Json{{"username", username}, {"display_name", displayName}}.dump()));
    });
}

engine::Task<void> BackendClient::LinkDeviceAsync(SessionPtr session, std::string deviceId) {
    return PostIdentity(std::move(session), "/v2/account/link/device", "id", std::move(deviceId));
}

engine::Task<void> BackendClient::UnlinkDeviceAsync(SessionPtr session, std::string deviceId) {
    return PostIdentity(std::move(session), "/v2/account/unlink/device", "id", std::move(deviceId));
}

engine::Task<void> BackendClient::LinkGoogleAsync(SessionPtr session, std::string token) {
    return PostIdentity(std::move(session), "/v2/account/link/google", "token", std::move(token));
}

engine::Task<void> BackendClient::UnlinkGoogleAsync(SessionPtr session, std::string token) {
    return PostIdentity(std::move(session), "/v2/account/unlink/google", "token", std::move(token));
}

engine::Task<void> BackendClient::PostIdentity(SessionPtr session, const std::string& path,
                                               const char* member, std::string value) {
    // This function is not a coroutine, and path and member are copied into the Call before it
    // returns, so callers may pass literals and temporaries.
    return Guard<void>([&] {
        Json body = Json::object();
        body[member] = value;
        return SendOnly(MakeCall(Method::Post, path, BearerAuthorization(session), body.dump()));
    });
}

engine::Task<StorageObjectAcks> BackendClient::WriteStorageObjectsAsync(
    SessionPtr session, std::vector<WriteStorageObject> objects) {
    return Guard<StorageObjectAcks>([&] {
        Json list = Json::array();
        for (const auto& object : objects) {
            Json entry = {
                {"collection", object.collection}, {"key", object.key}, {"value", object.value}};
            // An unset member is left out of the entry and not sent as null or 0, so an unset read
            // permission stays distinct from a permission of 0.
            if (object.version) {
                entry["version"] = *object.version;
            }
            if (object.permissionRead) {
                entry["permission_read"] = *object.permissionRead;
            }
            if (object.permissionWrite) {
                entry["permission_write"] = *object.permissionWrite;
            }
            list.push_back(std::move(entry));
        }
        return ReadAcks(MakeCall(Method::Put, "/v2/storage", BearerAuthorization(session),
                                 Json{{"objects", list}}.dump()));
    });
}

engine::Task<StorageObjectAcks> BackendClient::ReadAcks(Call call) {
    const Json answer = co_await Send(std::move(call));
    StorageObjectAcks acks;
    // An ack that lacks a member is kept with an empty text in its place; one that is not an
    // object fails the whole call.
    for (const auto& ack : Read<Json>(answer, "acks", Json::array())) {
        acks.acks.push_back(
            StorageObjectAck{Read<std::string>(ack, "collection"), Read<std::string>(ack, "key"),
                             Read<std::string>(ack, "version"), Read<std::string>(ack, "user_id")});
    }
    co_return acks;
}

engine::Task<std::vector<ApiStorageObject>> BackendClient::ReadStorageObjectsAsync(
    SessionPtr session, std::vector<StorageObjectId> ids) {
    return Guard<std::vector<ApiStorageObject>>([&] {
        return ReadObjects(MakeCall(Method::Post, "/v2/storage", BearerAuthorization(session),
                                    Json{{"object_ids", ObjectIds(ids, true)}}.dump()));
    });
}

engine::Task<std::vector<ApiStorageObject>> BackendClient::ReadObjects(Call call) {
    const Json answer = co_await Send(std::move(call));
    std::vector<ApiStorageObject> objects;
    // Objects are passed on in the answer's order and number, which is not compared with the ids
    // asked for, so callers must match them by key. A permission left out reads as 0.
    for (const auto& object : Read<Json>(answer, "objects", Json::array())) {
        objects.push_back(ApiStorageObject{
            Read<std::string>(object, "collection"), Read<std::string>(object, "key"),
            Read<std::string>(object, "user_id"), Read<std::string>(object, "value"),
            Read<std::string>(object, "version"), Read<int>(object, "permission_read"),
            Read<int>(object, "permission_write")});
    }
    co_return objects;
}

engine::Task<void> BackendClient::DeleteStorageObjectsAsync(SessionPtr session,
                                                            std::vector<StorageObjectId> ids) {
    return Guard<void>([&] {
        return SendOnly(MakeCall(Method::Put, "/v2/storage/delete", BearerAuthorization(session),
                                 Json{{"object_ids", ObjectIds(ids, false)}}.dump()));
    });
}

engine::Task<std::string> BackendClient::RpcAsync(SessionPtr session, std::string id,
                                                  std::optional<std::string> payload,
                                                  engine::CancellationToken cancellation) {
    // dump() quotes and escapes the payload: the text {"a":1} travels as "{\"a\":1}", a JSON
    // string and not an object. An empty payload is still a POST, with two quotes as its body. The
    // id is escaped because it becomes part of the path.
    return Guard<std::string>([&] {
        // The payload travels as one JSON string; without one the call is a GET.
        Call call =
            MakeCall(payload ? Method::Post : Method::Get,
                     "/v2/rpc/" + engine::EscapeQueryComponent(id), BearerAuthorization(session),
                     payload ? std::optional(Json(*payload).dump()) : std::nullopt);
        return ReadRpcPayload(std::move(call), cancellation);
    });
}

engine::Task<std::string> BackendClient::ReadRpcPayload(Call call,
                                                        engine::CancellationToken cancellation) {
    const Json answer = co_await Send(std::move(call), cancellation);
    // An answer without a payload gives an empty text, so callers cannot tell it from one whose
    // payload is empty.
    co_return Read<std::string>(answer, "payload");
}

}  // namespace game::gamekit
