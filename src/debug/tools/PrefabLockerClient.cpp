/*
 * Talks to a template locking service over HTTP and reduces each answer to a simple value. Every
 * operation builds its message with Request, awaits it through Send and then interprets the
 * response. A login stores a bearer token that Request adds to messages built afterwards.
 * Cancellation is kept apart from failure: Send returns none, and the operation gives its failure
 * value without calling the error callback.
 */
#include "debug/tools/PrefabLockerClient.h"

#if ASHCAMP_DEBUG_TOOLS

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/http/IHttpClient.h"
#include "engine/schema/JsonInterop.h"

namespace game {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Quotes are stripped along with white space, so a JSON string and a bare word read alike: "true"
// in quotes with a line end becomes true. A body of nothing else gives an empty text.
std::string TrimmedBody(const std::string& body) {
    const auto first = body.find_first_not_of(" \t\r\n\"");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = body.find_last_not_of(" \t\r\n\"");
    return body.substr(first, last - first + 1);
}

}  // namespace

PrefabLockerClient::PrefabLockerClient(engine::IHttpClient& http, std::string baseAddress,
                                       std::string projectId, std::function<void()> onError)
    : http_(http),
      baseAddress_(std::move(baseAddress)),
      projectId_(std::move(projectId)),
      onError_(std::move(onError)) {
    // Paths are appended without a leading slash, so the base must end in one. An empty base stays
    // empty.
    if (!baseAddress_.empty() && baseAddress_.back() != '/') {
        baseAddress_ += '/';
    }
}

engine::HttpRequest PrefabLockerClient::Request(engine::HttpMethod method, const std::string& path,
                                                Query query, std::string body) const {
    engine::HttpRequest request;
    request.method = method;
    request.url = baseAddress_ + path;
    request.query = std::move(query);
    request.body = std::move(body);
    request.contentType = "application/json; charset=utf-8";
    // The token is read when the message is built, so a login does not affect requests already
    // made. Before the first login the header is left out.
    if (!authorization_.empty()) {
        request.headers.emplace("Authorization", authorization_);
    }
    return request;
}

engine::Task<std::optional<engine::HttpResponse>> PrefabLockerClient::Send(
    engine::HttpRequest request) {
    // Only cancellation is turned into none; any other exception passes on to the awaiting caller.
    try {
        co_return co_await http_.Send(std::move(request), pending_.Token());
    } catch (const engine::OperationCanceledError&) {
    }
    co_return std::nullopt;
}

PrefabLockerClient::Query PrefabLockerClient::ProjectQuery() const {
    return {{"projectId", projectId_}};
}

PrefabLockerClient::Query PrefabLockerClient::PathQuery(std::string prefabPath) const {
    return {{"prefabPath", std::move(prefabPath)}, {"projectId", projectId_}};
}

void PrefabLockerClient::Failed() const {
    if (onError_) {
        onError_();
    }
}

void PrefabLockerClient::CancelPendingRequests() {
    // Cancel must come first, to reach the requests that hold the current token. The source is
    // then renewed, because later requests would otherwise start with a cancelled token.
    pending_.Cancel();
    pending_.Recreate();
}

engine::Task<bool> PrefabLockerClient::AuthenticateAsync(std::string username,
                                                         std::string password) {
    const nlohmann::json body = {{"Username", std::move(username)},
                                 {"Password", std::move(password)}};
    // Replaces invalid UTF-8 in the credentials instead of throwing while the body is written.
    const auto response =
        co_await Send(Request(engine::HttpMethod::Post, "Auth/login", {},
                              body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
    if (!response) {
        co_return false;
    }
    if (response->Succeeded()) {
        const nlohmann::json answer = engine::ParseBoundedJson(response->body);
        const auto token = answer.is_object() ? answer.find("Token") : answer.end();
        // A success status is not enough: the answer must be an object with a non-empty string
        // under "Token". The stored token changes only here, so a failed login leaves an earlier
        // one in use.
        if (answer.is_object() && token != answer.end() && token->is_string() &&
            !token->get<std::string>().empty()) {
            authorization_ = "Bearer " + token->get<std::string>();
            co_return true;
        }
    }
    // Reached both by a failed request and by a success without a usable token.
    Failed();
    co_return false;
}

engine::Task<std::optional<std::string>> PrefabLockerClient::GetLockedPrefabsAsync() {
    const auto response =
        co_await Send(Request(engine::HttpMethod::Get, "Lock/get_locked_prefabs_list"));
    if (!response) {
        co_return std::nullopt;
    }
    if (!response->Succeeded()) {
        Failed();
        co_return std::nullopt;
    }
    // The body is handed on as received, with no parsing; the caller has to read the list out of
    // it.
    co_return response->body;
}

engine::Task<bool> PrefabLockerClient::LockPrefabAsync(std::string name, std::string prefabPath) {
    const nlohmann::json body = {{"Name", std::move(name)},
                                 {"PrefabPath", std::move(prefabPath)},
                                 {"ProjectId", projectId_}};
    const auto response =
        co_await Send(Request(engine::HttpMethod::Post, "Lock/lock_prefab", {},
                              body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
    if (!response) {
        co_return false;
    }
    // The callback runs only when no answer came. A refusal by the service, such as status 409,
    // gives false without it, so callers can treat it as an ordinary outcome.
    if (!response->Answered()) {
        Failed();
    }
    co_return response->Succeeded();
}

engine::Task<bool> PrefabLockerClient::UnlockPrefabAsync(std::string prefabPath) {
    const nlohmann::json body = {{"PrefabPath", std::move(prefabPath)}, {"ProjectId", projectId_}};
    // The project id travels in the query as well as in the body, unlike the lock request, which
    // has it in the body alone.
    engine::HttpRequest request =
        Request(engine::HttpMethod::Post, "Lock/unlock_prefab", ProjectQuery(),
                body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    const auto response = co_await Send(std::move(request));
    if (!response) {
        co_return false;
    }
    if (!response->Answered()) {
        Failed();
    }
    co_return response->Succeeded();
}

engine::Task<bool> PrefabLockerClient::IsPrefabLockedAsync(std::string prefabPath) {
    engine::HttpRequest request =
        Request(engine::HttpMethod::Get, "Lock/is_prefab_locked", PathQuery(std::move(prefabPath)));
    const auto response = co_await Send(std::move(request));
    if (!response) {
        co_return false;
    }
    // Accepts True, "true" or true with a line end alike. Any other text counts as a failure, even
    // with a success status.
    const std::string answer = Lowered(TrimmedBody(response->body));
    if (response->Succeeded() && (answer == "true" || answer == "false")) {
        co_return answer == "true";
    }
    Failed();
    // False can mean unlocked, cancelled or failed; only a failure also triggers the callback.
    co_return false;
}

engine::Task<std::string> PrefabLockerClient::GetLockedPrefabUserAsync(std::string prefabPath) {
    engine::HttpRequest request = Request(engine::HttpMethod::Get, "Lock/get_locked_prefab_user",
                                          PathQuery(std::move(prefabPath)));
    const auto response = co_await Send(std::move(request));
    if (!response) {
        co_return std::string(kUnknownUser);
    }
    if (!response->Succeeded()) {
        Failed();
        co_return std::string(kUnknownUser);
    }
    // The name is not trimmed, so quotes or line ends in the body stay in the result.
    co_return response->body;
}

}  // namespace game

#endif
