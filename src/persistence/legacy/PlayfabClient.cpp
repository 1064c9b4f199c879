/*
 * Sends the legacy cloud's calls as JSON over HTTP POST and turns each answer into a typed result
 * or an error message. A public method builds the whole request at once and hands it to Call,
 * which awaits the answer, passes it through DataOf and the call's reader, and then runs one
 * callback. Helpers report trouble by throwing, and Call turns those exceptions into the error
 * callback. Login has to succeed first, because the other two calls send the session ticket it
 * stores.
 */
#include "persistence/legacy/PlayfabClient.h"

#include <chrono>
#include <optional>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/schema/JsonInterop.h"
#include "engine/tasks/Cancellation.h"

namespace game {
namespace {

using Json = nlohmann::json;

// An answer that is not what the call expects.
class UnexpectedAnswer : public std::runtime_error {
public:
    explicit UnexpectedAnswer(const std::string& what)
        : std::runtime_error("The legacy cloud's answer does not read: " + what) {}
};

// An answer with a failing status: the service's message when its error body carries one.
std::string StatusMessage(const engine::HttpResponse& response) {
    // Only a non-empty text errorMessage is used. A 503 whose body parses to something other than
    // an object gives "The legacy cloud answered HTTP 503".
    const Json body = engine::ParseBoundedJson(response.body);
    if (body.is_object()) {
        const auto message = body.find("errorMessage");
        if (message != body.end() && message->is_string() && !message->get<std::string>().empty()) {
            return message->get<std::string>();
        }
    }
    return "The legacy cloud answered HTTP " + std::to_string(response.status);
}

// The `data` member of a successful answer; anything else throws with the reason.
Json DataOf(const engine::HttpResponse& response) {
    // The checks run from the outside in: transport, status, then body. A request that got no
    // answer has no status worth reporting, and a failing status needs the service's own message,
    // not a complaint about a missing data object.
    if (!response.Answered()) {
        throw std::runtime_error("The legacy cloud could not be reached (" +
                                 std::string(engine::ToString(response.error)) + ": " +
                                 response.errorText + ")");
    }
    if (!response.Succeeded()) {
        throw std::runtime_error(StatusMessage(response));
    }
    Json body = engine::ParseBoundedJson(response.body);
    if (!body.is_object()) {
        throw UnexpectedAnswer("the body is not a JSON object");
    }
    const auto data = body.find("data");
    if (data == body.end() || !data->is_object()) {
        throw UnexpectedAnswer("it has no data object");
    }
    // Moves the member out of the local body, which is discarded anyway, so a large set of records
    // is not copied.
    return std::move(*data);
}

const Json* Member(const Json& object, const char* name) {
    const auto it = object.find(name);
    // An absent member and an explicit null look the same to callers. The pointer refers into the
    // given object and is valid only while that object lives unchanged.
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

std::string RequiredText(const Json& object, const char* name) {
    const Json* member = Member(object, name);
    // Empty text is refused like a missing member, so a login cannot succeed with a blank player
    // id or ticket.
    if (!member || !member->is_string() || member->get<std::string>().empty()) {
        throw UnexpectedAnswer(std::string("no text ") + name);
    }
    return member->get<std::string>();
}

LoginResult ReadLogin(const Json& data) {
    LoginResult result;
    result.PlayFabId = RequiredText(data, "PlayFabId");
    result.SessionTicket = RequiredText(data, "SessionTicket");
    // Optional: when absent or null the result keeps its default, but a value of another type,
    // such as the text "true", fails the login.
    if (const Json* created = Member(data, "NewlyCreated")) {
        if (!created->is_boolean()) {
            throw UnexpectedAnswer("NewlyCreated is not true or false");
        }
        result.NewlyCreated = created->get<bool>();
    }
    return result;
}

GetUserDataResult ReadUserData(const Json& data) {
    GetUserDataResult result;
    const Json* records = Member(data, "Data");
    if (!records) {
        // No Data member means no records, which is a successful, empty result and not an error.
        return result;
    }
    if (!records->is_object()) {
        throw UnexpectedAnswer("Data is not an object");
    }
    for (const auto& [key, record] : records->items()) {
        const Json* value = record.is_object() ? Member(record, "Value") : nullptr;
        if (!value || !value->is_string()) {
            // One malformed record fails the whole read, so a caller never takes partial progress
            // for the complete set.
            throw UnexpectedAnswer("the record " + key + " has no text Value");
        }
        result.Data.emplace(key, UserDataRecord{value->get<std::string>()});
    }
    return result;
}

UpdateUserTitleDisplayNameResult ReadDisplayName(const Json& data) {
    UpdateUserTitleDisplayNameResult result;
    // More lenient than the other readers: a missing or non-text name leaves the default, since
    // the update itself has already succeeded by then.
    if (const Json* name = Member(data, "DisplayName"); name && name->is_string()) {
        result.DisplayName = name->get<std::string>();
    }
    return result;
}

std::string LoginBody(const LoginWithCustomIDRequest& request) {
    // The nested braces of name and value pairs become a JSON object, and dump escapes the texts,
    // so quotes in an id cannot break the body.
    return Json{{"CustomId", request.CustomId},
                {"CreateAccount", request.CreateAccount},
                {"TitleId", request.TitleId}}
        .dump();
}

std::string UserDataBody(const GetUserDataRequest& request) {
    return Json{{"PlayFabId", request.PlayFabId}, {"Keys", request.Keys}}.dump();
}

std::string DisplayNameBody(const UpdateUserTitleDisplayNameRequest& request) {
    return Json{{"DisplayName", request.DisplayName}}.dump();
}

// Sends one call and answers exactly one of its callbacks. The outcome is settled before
// either callback runs, so a callback that throws cannot bring on the other one.
template <typename Result>
engine::Task<void> Call(engine::IHttpClient& http, engine::HttpRequest request,
                        Result (*read)(const Json&), IPlayfabClient::Success<Result> onSuccess,
                        IPlayfabClient::Failure onError) {
    // Stays empty until the answer has been read in full, so its presence alone decides which
    // callback runs.
    std::optional<Result> result;
    PlayfabError error;
    try {
        // The request and callbacks are held by value in the coroutine, so they outlast the
        // caller's return. The HTTP client is held by reference and has to outlive the call.
        const engine::HttpResponse response = co_await http.Send(std::move(request));
        result = read(DataOf(response));
    } catch (const engine::OperationCanceledError&) {
        // Stands ahead of the general handler so that a cancelled request reports this fixed text.
        error.ErrorMessage = "The legacy cloud request was cancelled";
    } catch (const std::exception& failure) {
        error.ErrorMessage = failure.what();
    }
    if (result) {
        // An empty callback is skipped, because invoking an empty std::function throws.
        if (onSuccess) {
            onSuccess(*result);
        }
    } else if (onError) {
        onError(error);
    }
}

}  // namespace

PlayfabClient::PlayfabClient(engine::IHttpClient& http, const PlayfabSettings& settings)
    : http_(http), settings_(settings) {}

engine::HttpRequest PlayfabClient::MakeRequest(const char* call, std::string body,
                                               bool withTicket) const {
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    // The endpoint should carry no trailing slash: with endpoint E, the call GetUserData goes to
    // E/Client/GetUserData.
    request.url = settings_.endpoint + "/Client/" + call;
    request.body = std::move(body);
    request.headers.emplace("Accept", "application/json");
    if (withTicket) {
        // The ticket is copied as the request is built, so a later login does not affect a call
        // already under way.
        request.headers.emplace("X-Authorization", sessionTicket_);
    }
    // Seconds become whole milliseconds with the rest cut off: 2.5 gives 2500, and 0.0004 gives 0.
    request.timeout = std::chrono::milliseconds(
        static_cast<std::int64_t>(settings_.requestTimeoutSeconds * 1000.0));
    return request;
}

void PlayfabClient::LoginWithCustomID(const LoginWithCustomIDRequest& request,
                                      Success<LoginResult> onSuccess, Failure onError) {
    // Wraps the caller's callback so that the ticket is stored before it runs; the callback can
    // therefore call GetUserData straight away. A failed login never gets here and leaves an
    // earlier ticket in place. The wrapper captures this, so the client has to outlive the login.
    Success<LoginResult> keepTicket = [this, onSuccess =
                                                 std::move(onSuccess)](const LoginResult& result) {
        sessionTicket_ = result.SessionTicket;
        if (onSuccess) {
            onSuccess(result);
        }
    };
    // The body is serialized before this method returns, so the caller's request object need not
    // live until the answer.
    Call(http_, MakeRequest("LoginWithCustomID", LoginBody(request), false), &ReadLogin,
         std::move(keepTicket), std::move(onError))
        .Forget();
}

void PlayfabClient::GetUserData(const GetUserDataRequest& request,
                                Success<GetUserDataResult> onSuccess, Failure onError) {
    // Sent with the stored ticket, so it belongs after a successful login, typically inside that
    // login's success callback.
    Call(http_, MakeRequest("GetUserData", UserDataBody(request), true), &ReadUserData,
         std::move(onSuccess), std::move(onError))
        .Forget();
}

void PlayfabClient::UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request,
                                               Success<UpdateUserTitleDisplayNameResult> onSuccess,
                                               Failure onError) {
    // Result is deduced from the reader and the callback together, so both have to name the same
    // result type.
    Call(http_, MakeRequest("UpdateUserTitleDisplayName", DisplayNameBody(request), true),
         &ReadDisplayName, std::move(onSuccess), std::move(onError))
        .Forget();
}

}  // namespace game
