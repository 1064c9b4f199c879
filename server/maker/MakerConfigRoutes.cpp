/*
 * Answers HTTP requests for configuration documents, promo icons, event intake and the time. A
 * lookup tries the values set in memory first and then files under the data folder, whose path
 * stays empty until Register copies it from the context. The setters, the lookups and the handlers
 * share one non-recursive mutex; the lookups lock it themselves, so a handler must not hold it
 * while calling them. The handlers capture the module's address, so the module has to outlive the
 * registered routes.
 */
#include "server/maker/MakerConfigRoutes.h"

#include <httplib.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/schema/JsonInterop.h"
#include "server/JsonAnswer.h"
#include "server/JsonText.h"

namespace localserver {
namespace {

// Game ids and versions become part of a file name: no separators, nothing else odd.
constexpr const char* kName = "([A-Za-z0-9._-]+)";

std::optional<std::string> ReadText(const std::filesystem::path& file) {
    // Binary mode hands the bytes on unchanged, which the promo icons need as much as the texts.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // An empty file gives an empty string, not nullopt, so callers can tell it from a file that
    // did not open.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Refuse(httplib::Response& response) {
    Answer(response, 401, {{"error", "missing or invalid app token"}});
}

// The one body form the events route takes: three texts, the envelope itself a JSON object.
std::optional<StoredEvent> ReadEvent(const std::string& body) {
    const nlohmann::json json = engine::ParseBoundedJson(body);
    // Exactly three members, so together with the lookups below an object with an extra member is
    // refused as well as one with a missing member.
    if (!json.is_object() || json.size() != 3) {
        return std::nullopt;
    }
    StoredEvent event;
    for (auto [member, field] :
         {std::pair{"name", &event.name}, std::pair{"envelope", &event.envelope},
          std::pair{"fps", &event.fps}}) {
        const auto it = json.find(member);
        if (it == json.end() || !it->is_string()) {
            return std::nullopt;
        }
        *field = it->get<std::string>();
    }
    // The envelope arrives as a string that must itself parse as an object: "{}" passes, "[]" does
    // not. An empty fps text is accepted.
    if (event.name.empty() || !IsJsonObjectText(event.envelope)) {
        return std::nullopt;
    }
    return event;
}

// Strips line ends and spaces at the end, so a token file holding "abc\r\n" yields "abc". Leading
// blanks and tabs stay part of the token.
std::string TrimLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

}  // namespace

void MakerConfigRoutes::SetAppToken(std::string token) {
    std::lock_guard lock(mutex_);
    appToken_ = std::move(token);
}

void MakerConfigRoutes::SetDocument(const std::string& gameId, const std::string& appVersion,
                                    std::string text) {
    std::lock_guard lock(mutex_);
    documents_.insert_or_assign({gameId, appVersion}, std::move(text));
}

void MakerConfigRoutes::RemoveDocument(const std::string& gameId, const std::string& appVersion) {
    std::lock_guard lock(mutex_);
    documents_.erase({gameId, appVersion});
}

void MakerConfigRoutes::SetPromoFile(const std::string& name, std::string bytes) {
    std::lock_guard lock(mutex_);
    promoFiles_.insert_or_assign(name, std::move(bytes));
}

std::optional<std::string> MakerConfigRoutes::FindPromoFile(const std::string& name) const {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so a later SetPromoFile cannot change the bytes while a
    // response is being filled.
    if (const auto it = promoFiles_.find(name); it != promoFiles_.end()) {
        return it->second;
    }
    // The name pattern holds no separator, so the file stays inside the promo folder.
    if (dataFolder_.empty() || name == "." || name == "..") {
        return std::nullopt;
    }
    return ReadText(dataFolder_ / "maker" / "promo" / name);
}

void MakerConfigRoutes::SetFirstStageAnswer(FirstStageAnswer answer) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(answer);
}

std::vector<StoredEvent> MakerConfigRoutes::ReceivedEvents() const {
    std::shared_ptr<EventStore> events;
    {
        // The lock covers just the copy of the pointer. The query then runs without it, so reading
        // a long table does not hold up the handlers. Before Register there is no store and the
        // result is empty.
        std::lock_guard lock(mutex_);
        events = events_;
    }
    return events ? events->All() : std::vector<StoredEvent>{};
}

bool MakerConfigRoutes::Authorized(const std::string& header) const {
    std::lock_guard lock(mutex_);
    // The whole header must match, including case and the single space: for token "abc" that is
    // "Bearer abc". The emptiness test matters because an empty token would otherwise accept the
    // bare header "Bearer ".
    return appToken_ && !appToken_->empty() && header == "Bearer " + *appToken_;
}

std::optional<std::string> MakerConfigRoutes::FindDocument(const std::string& gameId,
                                                           const std::string& appVersion) const {
    std::lock_guard lock(mutex_);
    if (const auto it = documents_.find({gameId, appVersion}); it != documents_.end()) {
        return it->second;
    }
    if (dataFolder_.empty()) {
        return std::nullopt;
    }
    // Game "g1" with version "1.2" reads "maker/GameConfig_g1_1.2.json". The file is opened anew
    // on each lookup, so an edit shows without a restart.
    return ReadText(dataFolder_ / "maker" / ("GameConfig_" + gameId + "_" + appVersion + ".json"));
}

void MakerConfigRoutes::Register(RouteRegistry& routes, const ServerContext& context) {
    {
        std::lock_guard lock(mutex_);
        dataFolder_ = context.dataFolder;
        // A token given through SetAppToken before this call wins over the file, even an empty
        // one. The empty one then leads to the warning below.
        if (!appToken_ && !dataFolder_.empty()) {
            if (auto token = ReadText(dataFolder_ / "maker" / "app_token")) {
                appToken_ = TrimLine(std::move(*token));
            }
        }
        if (!appToken_ || appToken_->empty()) {
            engine::log::Warning(
                "[LocalServer] no app token is set; the configuration "
                "endpoint refuses every authorized request");
        }
    }
    std::shared_ptr<EventStore> events;
    {
        std::lock_guard lock(mutex_);
        // The store is created once and kept, so registering again goes on with the same events.
        if (!events_) {
            events_ = std::make_shared<EventStore>(
                dataFolder_.empty() ? std::filesystem::path() : EventStore::FileIn(dataFolder_));
        }
        events = events_;
    }
    const std::string baseUrl = context.baseUrl;
    // The events handler holds the store by shared pointer and the version handler copies the base
    // URL, but the clock is captured by reference and must live as long as the routes.
    ServerClock& clock = context.clock;

    routes.Get(kVersionRoute, std::string("/configs/version/") + kName + "/" + kName,
               [this, baseUrl](const httplib::Request& request, httplib::Response& response) {
                   if (!Authorized(request.get_header_value("Authorization"))) {
                       return Refuse(response);
                   }
                   const std::string gameId = request.matches[1];
                   const std::string version = request.matches[2];
                   // Looked up here just to learn whether it exists, so an unknown pair gets its
                   // 404 at this stage and not at the URL handed out.
                   if (!FindDocument(gameId, version)) {
                       return Answer(response, 404,
                                     {{"error", "no configuration for " + gameId + " " + version}});
                   }
                   // Taken after FindDocument has returned, as that call locks the same mutex and
                   // would deadlock under it. It keeps SetFirstStageAnswer from changing the
                   // fields while they are read.
                   std::lock_guard lock(mutex_);
                   Answer(response, 200,
                          {{"version", version},
                           {"debug", answer_.debug},
                           {"mediation_debugger", answer_.mediationDebugger},
                           {"gdpr", answer_.gdpr},
                           {"country", answer_.country},
                           {"country_code", answer_.countryCode},
                           {"url", baseUrl + "/configs/document/" + gameId + "/" + version}});
               });

    routes.Get(kDocumentRoute, std::string("/configs/document/") + kName + "/" + kName,
               [this](const httplib::Request& request, httplib::Response& response) {
                   const auto document = FindDocument(request.matches[1], request.matches[2]);
                   if (!document) {
                       return Answer(response, 404, {{"error", "no such configuration"}});
                   }
                   response.set_content(*document, "application/json");
               });

    routes.Get(kPromoRoute, std::string("/promo/") + kName,
               [this](const httplib::Request& request, httplib::Response& response) {
                   const auto bytes = FindPromoFile(request.matches[1]);
                   if (!bytes) {
                       return Answer(response, 404, {{"error", "no such promo file"}});
                   }
                   response.set_content(*bytes, "image/png");
               });

    routes.Post(kEventsRoute, "/events",
                [this, events](const httplib::Request& request, httplib::Response& response) {
                    if (!Authorized(request.get_header_value("Authorization"))) {
                        return Refuse(response);
                    }
                    // A body of exactly 65536 bytes still passes; one byte more gets 400 before
                    // any JSON parsing.
                    if (request.body.size() > kMaxEventBodyBytes) {
                        return Answer(response, 400, {{"error", "the event is too large"}});
                    }
                    const std::optional<StoredEvent> event = ReadEvent(request.body);
                    if (!event) {
                        return Answer(response, 400,
                                      {{"error", "the body is not a name, envelope and fps"}});
                    }
                    // The store has a lock of its own, so mutex_ is not held during the insert and
                    // other requests can go on.
                    events->Add(*event);
                    response.status = 204;
                });

    routes.Get(kTimeRoute, "/info",
               [this, &clock](const httplib::Request& request, httplib::Response& response) {
                   if (!Authorized(request.get_header_value("Authorization"))) {
                       return Refuse(response);
                   }
                   Answer(response, 200, {{"ts_int", clock.NowUnixSeconds()}});
               });
}

}  // namespace localserver
