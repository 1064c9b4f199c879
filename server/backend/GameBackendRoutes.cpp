/*
 * Serves the game backend's HTTP interface and owns the service behind it. Register opens that
 * service on its first call, fills in keys that were not given from the data folder, and binds the
 * handlers; if the database cannot be opened, it binds catch-all handlers answering 503 instead.
 * Each request runs inside Guarded, which turns what the handler returns or throws into a JSON
 * answer, and the real routes check a server key or a bearer token there before they call the
 * service. The handlers keep a reference to the service, so this object has to outlive the server
 * that runs them.
 */
#include "server/backend/GameBackendRoutes.h"

#include <httplib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/schema/JsonInterop.h"
#include "server/JsonAnswer.h"
#include "server/backend/ApiError.h"
#include "server/backend/RequestJson.h"

namespace localserver {
namespace {

using backend::ApiError;
using backend::BackendService;
using backend::Caller;
using backend::GrpcCode;
using Json = nlohmann::json;

// This is 262144 bytes. A body of exactly that size still passes, as only a larger one is refused.
constexpr std::size_t kMaxRequestBytes = 256 * 1024;

// Null means the file could not be opened, while a file holding nothing but white space gives an
// empty text. Only the end is trimmed, so a key saved by an editor as "abc\r\n" is read as "abc".
std::optional<std::string> ReadSetting(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string text(std::istreambuf_iterator<char>(in), {});
    // The cast matters for bytes above 127: std::isspace is undefined for the negative values a
    // signed char would give.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.pop_back();
    }
    return text;
}

void AnswerError(httplib::Response& response, const ApiError& error) {
    Answer(response, error.HttpStatus(),
           {{"code", static_cast<int>(error.Code())}, {"message", error.what()}});
    if (error.HttpStatus() == 401) {
        response.set_header("WWW-Authenticate", error.what());
    }
}

// Runs a handler with the answers every route shares: size limit, error bodies, and an
// internal error instead of a broken connection when something unexpected throws.
void Guarded(const httplib::Request& request, httplib::Response& response,
             const std::function<Json()>& handle) {
    try {
        // The size is tested before the handler runs, so an oversized body is refused before any
        // credentials are checked or JSON is parsed.
        if (request.body.size() > kMaxRequestBytes) {
            throw ApiError::BadInput("Request body too large.");
        }
        // The handler finishes before Answer is entered, so one that throws has not yet written a
        // 200 into the response.
        Answer(response, 200, handle());
    } catch (const ApiError& error) {
        AnswerError(response, error);
    } catch (const std::exception& error) {
        // The exception's own text goes to the log only; the client gets a fixed message that
        // reveals nothing of the internals.
        engine::log::Error(std::string("[GameBackend] ") + request.method + " " + request.path +
                           " failed: " + error.what());
        AnswerError(response, ApiError(500, GrpcCode::Internal, "Internal error."));
    }
}

// The value is compared exactly, so "put" does not count. Without the header the value is an empty
// text and the answer is false.
bool OverriddenToPut(const httplib::Request& request) {
    return request.get_header_value("X-HTTP-Method-Override") == "PUT";
}

// Accounts are created by default: only the exact text "false" turns it off, so "create=0" or
// "create=False" still creates.
bool CreateFlag(const httplib::Request& request) {
    return !request.has_param("create") || request.get_param_value("create") != "false";
}

// The wrapped RPC body: one JSON string holding the payload; empty means no payload.
std::string RpcPayload(const std::string& body) {
    if (body.find_first_not_of(" \t\r\n") == std::string::npos) {
        return {};
    }
    // The payload travels as JSON inside a JSON string: a body of "{\"a\":1}" with its outer
    // quotes gives the text {"a":1}, while a bare {"a":1} is an object and is refused.
    const auto json = engine::ParseBoundedJson(body);
    if (!json.is_string()) {
        throw ApiError::BadInput("The RPC payload must be a JSON string.");
    }
    return json.get<std::string>();
}

}  // namespace

// Nothing is opened yet; that waits for Register. The clock is kept by reference and passed on to
// the service, so it must outlive both.
GameBackendRoutes::GameBackendRoutes(ServerClock& clock, GameBackendOptions options)
    : clock_(clock), options_(std::move(options)) {}

GameBackendRoutes::~GameBackendRoutes() = default;

// This also throws after a failed open, because service_ is still null then.
BackendService& GameBackendRoutes::Service() {
    if (!service_) {
        throw std::logic_error("the game backend routes were not registered yet");
    }
    return *service_;
}

// Kept for a later registration too; a backend out of service has nothing to check with it.
void GameBackendRoutes::SetStorePublicKey(std::string key) {
    // The key is copied here because it is moved from further down. A later ConfigureService finds
    // it in the options and then leaves the key file unread.
    options_.storePublicKey = key;
    if (service_) {
        // Configure takes a whole set of settings, so the current ones are fetched and a single
        // field replaced; starting from a fresh set would drop the other keys and the lifetimes.
        backend::BackendSettings settings = service_->Settings();
        settings.storePublicKey = std::move(key);
        service_->Configure(std::move(settings));
    }
}

// A database that cannot be opened (locked, damaged, a folder in its place) is an outage of
// the backend alone: its routes answer 503 and the other modules go on serving.
bool GameBackendRoutes::OpenService(const ServerContext& context) {
    // An empty data folder stays empty. Appending to it would give the relative path "backend" and
    // put the database under the working directory.
    const auto folder =
        context.dataFolder.empty() ? context.dataFolder : context.dataFolder / "backend";
    auto file = options_.databaseFile;
    try {
        // A configured file wins over the data folder. With neither, the path stays empty, which
        // stands for a database in memory. A folder that cannot be created throws inside this try
        // and so ends in the same outage as a bad database.
        if (file.empty() && !folder.empty()) {
            std::filesystem::create_directories(folder);
            file = folder / "backend.sqlite";
        }
        service_ = std::make_unique<BackendService>(file, clock_);
    } catch (const std::exception& error) {
        engine::log::Error(
            "[GameBackend] The backend database " + file.string() +
            " cannot be opened, so the game backend is out of service: " + error.what());
        return false;
    }
    // The key files are looked for in the data folder even when databaseFile points somewhere
    // else.
    ConfigureService(folder);
    return true;
}

void GameBackendRoutes::RegisterOutage(RouteRegistry& routes) {
    const auto unavailable = [](const httplib::Request& request, httplib::Response& response) {
        // The return type is spelled out because a body that only throws would be deduced as void,
        // which does not convert to a function returning Json.
        Guarded(request, response, []() -> Json {
            throw ApiError(503, GrpcCode::Unavailable, "The game backend is unavailable.");
        });
    };
    routes.Get("backend.unavailable", "/v2/.*", unavailable);
    routes.Post("backend.unavailable", "/v2/.*", unavailable);
    routes.Put("backend.unavailable", "/v2/.*", unavailable);
}

// A repeated call keeps the service that is already open, with its data and settings, and only
// binds the routes again. After a failed open service_ is null, so the next call tries the
// database once more.
void GameBackendRoutes::Register(RouteRegistry& routes, const ServerContext& context) {
    if (!service_ && !OpenService(context)) {
        RegisterOutage(routes);
        return;
    }
    RegisterRoutes(routes);
}

// An option that is set wins over its file even when its text is empty, since the test is on the
// optional and not on its content. A file that cannot be opened counts as an empty value.
void GameBackendRoutes::ConfigureService(const std::filesystem::path& folder) {
    backend::BackendSettings settings;
    settings.serverKey =
        options_.serverKey ? *options_.serverKey : ReadSetting(folder / "server_key").value_or("");
    settings.googleSecret = options_.googleSecret
                                ? *options_.googleSecret
                                : ReadSetting(folder / "google_secret").value_or("");
    settings.storePublicKey = options_.storePublicKey
                                  ? *options_.storePublicKey
                                  : ReadSetting(folder / "store_public_key").value_or("");
    settings.sessionLifetimeSeconds = options_.sessionLifetimeSeconds;
    settings.refreshLifetimeSeconds = options_.refreshLifetimeSeconds;
    // A missing server key does not stop the start: the routes are bound all the same, and the
    // warning tells the operator why sign-ins fail.
    if (settings.serverKey.empty()) {
        engine::log::Warning(
            "[LocalServer] no backend server key is set; every authentication is refused");
    }
    service_->Configure(std::move(settings));
}

void GameBackendRoutes::RegisterRoutes(RouteRegistry& routes) {
    // The handlers capture this reference and not the pointer. It stays good across repeated
    // registrations because OpenService runs only while service_ is null.
    BackendService& service = *service_;

    // Routes that take the server key, and routes that take the caller's bearer token.
    const auto keyed = [&service](std::function<Json(const httplib::Request&)> handle) {
        // The inner lambda copies handle, as the parameter is gone by the time a request arrives.
        // The lambda given to Guarded may capture by reference because it runs before Guarded
        // returns.
        return [&service, handle](const httplib::Request& request, httplib::Response& response) {
            Guarded(request, response, [&] {
                // The result is not looked at, so a refusal has to come as an exception. Being
                // first, it also keeps the body of a refused request from being parsed.
                service.CheckServerKey(request.get_header_value("Authorization"));
                return handle(request);
            });
        };
    };
    const auto authorized =
        [&service](std::function<Json(const Caller&, const httplib::Request&)> handle) {
            return
                [&service, handle](const httplib::Request& request, httplib::Response& response) {
                    Guarded(request, response, [&] {
                        const Caller caller =
                            service.Authorize(request.get_header_value("Authorization"));
                        return handle(caller, request);
                    });
                };
        };
    const auto body = [](const httplib::Request& request) {
        return backend::ParseObjectBody(request.body);
    };

    routes.Post(kAuthenticateDeviceRoute, "/v2/account/authenticate/device",
                keyed([&service, body](const httplib::Request& request) {
                    return service.AuthenticateDevice(body(request), CreateFlag(request),
                                                      request.get_param_value("username"));
                }));
    routes.Post(kAuthenticateGoogleRoute, "/v2/account/authenticate/google",
                keyed([&service, body](const httplib::Request& request) {
                    return service.AuthenticateGoogle(body(request), CreateFlag(request),
                                                      request.get_param_value("username"));
                }));
    routes.Post(kRefreshRoute, "/v2/account/session/refresh",
                keyed([&service, body](const httplib::Request& request) {
                    return service.Refresh(body(request));
                }));
    routes.Post(kLogoutRoute, "/v2/session/logout",
                authorized([&service, body](const Caller& caller, const httplib::Request& request) {
                    return service.Logout(caller, body(request));
                }));

    routes.Get(kGetAccountRoute, "/v2/account",
               authorized([&service](const Caller& caller, const httplib::Request&) {
                   return service.GetAccount(caller);
               }));
    // Shared by PUT and POST. A POST without the override header is answered 501, but only after
    // the token check, since that wrapper runs first.
    const auto updateAccount = [&service, body](const Caller& caller,
                                                const httplib::Request& request) {
        if (request.method == "POST" && !OverriddenToPut(request)) {
            throw ApiError(501, GrpcCode::Unimplemented, "Method not allowed.");
        }
        return service.UpdateAccount(caller, body(request));
    };
    routes.Put(kUpdateAccountRoute, "/v2/account", authorized(updateAccount));
    routes.Post(kUpdateAccountRoute, "/v2/account", authorized(updateAccount));

    routes.Post(kLinkRoute, "/v2/account/link/(device|google)",
                authorized([&service, body](const Caller& caller, const httplib::Request& request) {
                    // The pattern admits just two providers, so whatever is not "device" is
                    // Google. A third name added to the pattern would fall into the Google branch
                    // unless this choice is extended too, and the same goes for unlinking.
                    return request.matches[1] == "device"
                               ? service.LinkDevice(caller, body(request))
                               : service.LinkGoogle(caller, body(request));
                }));
    routes.Post(kUnlinkRoute, "/v2/account/unlink/(device|google)",
                authorized([&service, body](const Caller& caller, const httplib::Request& request) {
                    return request.matches[1] == "device"
                               ? service.UnlinkDevice(caller, body(request))
                               : service.UnlinkGoogle(caller, body(request));
                }));

    const auto write = [&service, body](const Caller& caller, const httplib::Request& request) {
        return service.WriteStorage(caller, body(request));
    };
    routes.Put(kStorageWriteRoute, "/v2/storage", authorized(write));
    routes.Post(
        kStorageReadRoute, "/v2/storage",
        authorized([&service, body, write](const Caller& caller, const httplib::Request& request) {
            // A plain POST on this path is a read, unlike on the account and delete paths, where
            // it is refused. An overridden POST writes, yet it is still registered under the read
            // route's name.
            return OverriddenToPut(request) ? write(caller, request)
                                            : service.ReadStorage(caller, body(request));
        }));
    // Follows the same rule as updateAccount: PUT, or POST with the override header.
    const auto remove = [&service, body](const Caller& caller, const httplib::Request& request) {
        if (request.method == "POST" && !OverriddenToPut(request)) {
            throw ApiError(501, GrpcCode::Unimplemented, "Method not allowed.");
        }
        return service.DeleteStorage(caller, body(request));
    };
    routes.Put(kStorageDeleteRoute, "/v2/storage/delete", authorized(remove));
    routes.Post(kStorageDeleteRoute, "/v2/storage/delete", authorized(remove));

    const auto rpc = [&service](const Caller& caller, const httplib::Request& request) {
        // A GET call always passes an empty payload, and a body sent with it is ignored.
        const std::string payload = request.method == "POST" ? RpcPayload(request.body) : "";
        return service.CallRpc(caller, request.matches[1], payload);
    };
    routes.Post(kRpcRoute, "/v2/rpc/([^/]+)", authorized(rpc));
    routes.Get(kRpcRoute, "/v2/rpc/([^/]+)", authorized(rpc));

    // These patterns match every path above as well. httplib takes the first match in order of
    // registration, so they have to stay last or they would hide the real routes.
    const auto unknown = [](const httplib::Request& request, httplib::Response& response) {
        Guarded(request, response, []() -> Json { throw ApiError::NotFound("Not Found"); });
    };
    routes.Get("backend.unknown", "/v2/.*", unknown);
    routes.Post("backend.unknown", "/v2/.*", unknown);
    routes.Put("backend.unknown", "/v2/.*", unknown);
}

}  // namespace localserver
