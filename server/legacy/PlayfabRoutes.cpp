/*
 * Answers three client calls over players kept in memory: a login finds or creates a player and
 * hands out a session ticket, which the other two calls trade back for that player. Requests pass
 * through Guarded, which parses the body and wraps the result, so a call just returns its data or
 * throws a CallError. The private helpers that touch shared state expect the mutex to be held
 * already. Two indexes refer into other maps, playersByPlayFabId_ into the players and
 * ticketsByExpiry_ into the tickets, so an entry must leave its index when it is erased. Register
 * has to run before logins, as it supplies the clock that dates tickets.
 */
#include "server/legacy/PlayfabRoutes.h"
#include "engine/storage/HexText.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/schema/JsonInterop.h"
#include "server/JsonAnswer.h"
#include "server/backend/BackendCrypto.h"

namespace localserver {
namespace {

using Json = nlohmann::json;

// 262144 bytes; a body of exactly this size still passes.
constexpr std::size_t kMaxRequestBytes = 256 * 1024;

// An error answer of the legacy cloud.
class CallError : public std::runtime_error {
public:
    // The status name and error name are kept as bare pointers, so pass literals; the message is
    // copied by the base class.
    CallError(int status, const char* statusName, const char* error, int errorCode,
              const std::string& message)
        : std::runtime_error(message),
          status_(status),
          statusName_(statusName),
          error_(error),
          errorCode_(errorCode) {}

    // The factories tie HTTP status, error name and error number together, leaving only the
    // message to the caller.
    static CallError InvalidParams(const std::string& message) {
        return {400, "BadRequest", "InvalidParams", 1000, message};
    }
    static CallError InvalidTitleId(const std::string& message) {
        return {400, "BadRequest", "InvalidTitleId", 1004, message};
    }
    static CallError AccountNotFound(const std::string& message) {
        return {400, "BadRequest", "AccountNotFound", 1001, message};
    }
    static CallError NotAuthenticated(const std::string& message) {
        return {401, "Unauthorized", "NotAuthenticated", 1074, message};
    }
    static CallError NotAuthorized(const std::string& message) {
        return {403, "Forbidden", "NotAuthorized", 1089, message};
    }
    // Takes no message: what went wrong is written to the log by Guarded, and the client gets a
    // fixed text.
    static CallError Internal() {
        return {500, "InternalServerError", "InternalError", 1110, "Internal server error."};
    }

    Json Body() const {
        return {{"code", status_},
                {"status", statusName_},
                {"error", error_},
                {"errorCode", errorCode_},
                {"errorMessage", what()}};
    }
    int Status() const { return status_; }

private:
    int status_;
    const char* statusName_;
    const char* error_;
    int errorCode_;
};

// The size is checked before any parsing. What comes back is an object for certain, so the calls
// can look up members without checking again.
Json ParseBody(const std::string& body) {
    if (body.size() > kMaxRequestBytes) {
        throw CallError::InvalidParams("The request body is too large.");
    }
    auto json = engine::ParseBoundedJson(body);
    if (json.is_discarded() || !json.is_object()) {
        throw CallError::InvalidParams("The request body is not a JSON object.");
    }
    return json;
}

// A text member; absent (or null) gives the fallback, any other kind is refused.
std::string Text(const Json& request, const char* name, std::string fallback = {}) {
    const auto it = request.find(name);
    if (it == request.end() || it->is_null()) {
        return fallback;
    }
    if (!it->is_string()) {
        throw CallError::InvalidParams(std::string(name) + " must be a text.");
    }
    return it->get<std::string>();
}

// Absent or null means false, but 1 or "true" is refused, not converted.
bool Flag(const Json& request, const char* name) {
    const auto it = request.find(name);
    if (it == request.end() || it->is_null()) {
        return false;
    }
    if (!it->is_boolean()) {
        throw CallError::InvalidParams(std::string(name) + " must be true or false.");
    }
    return it->get<bool>();
}

// Gives two digits per byte, so RandomHex(8) is 16 characters long. The lambda takes unsigned char
// because toupper is undefined for negative values.
std::string RandomHex(std::size_t bytes) {
    std::string hex = engine::ToHex(backend::RandomBytes(bytes));
    std::transform(hex.begin(), hex.end(), hex.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return hex;
}

// Runs a call with the answers every route shares: the success envelope, error bodies, and
// an internal error instead of a broken connection when something unexpected throws.
void Guarded(const httplib::Request& request, httplib::Response& response,
             const std::function<Json(const Json&)>& handle) {
    try {
        // The call runs while the arguments are being built, so if it throws, nothing of the
        // success answer has been written yet.
        Answer(response, 200,
               {{"code", 200}, {"status", "OK"}, {"data", handle(ParseBody(request.body))}});
    } catch (const CallError& error) {
        // This handler must stay ahead of the one for std::exception, from which CallError
        // derives; the other way round, refusals would go out as internal errors.
        Answer(response, error.Status(), error.Body());
    } catch (const std::exception& error) {
        engine::log::Error(std::string("[LegacyCloud] ") + request.path +
                           " failed: " + error.what());
        const CallError internal = CallError::Internal();
        Answer(response, internal.Status(), internal.Body());
    }
}

}  // namespace

// Only logins compare the title id, so tickets handed out earlier stay valid after a change.
void PlayfabRoutes::SetTitleId(std::string titleId) {
    std::lock_guard lock(mutex_);
    titleId_ = std::move(titleId);
}

void PlayfabRoutes::SetPlayerData(const std::string& customId, const std::string& key,
                                  std::string valueText) {
    std::lock_guard lock(mutex_);
    auto it = playersByCustomId_.find(customId);
    // CreatePlayer is for new ids only, hence the lookup first. Both branches yield the stored
    // player itself, so the write below lands in the map.
    Player& player = it != playersByCustomId_.end() ? it->second : CreatePlayer(customId);
    player.data.insert_or_assign(key, std::move(valueText));
}

bool PlayfabRoutes::PlayerExists(const std::string& customId) const {
    std::lock_guard lock(mutex_);
    return playersByCustomId_.contains(customId);
}

std::string PlayfabRoutes::DisplayNameOf(const std::string& customId) const {
    std::lock_guard lock(mutex_);
    const auto it = playersByCustomId_.find(customId);
    return it != playersByCustomId_.end() ? it->second.displayName : std::string();
}

// The custom id must be new. Map entries do not move when others are added, and players are never
// erased, so the pointer kept in the second index stays valid.
PlayfabRoutes::Player& PlayfabRoutes::CreatePlayer(const std::string& customId) {
    Player& player =
        playersByCustomId_.emplace(customId, Player{RandomHex(8), {}, {}}).first->second;
    playersByPlayFabId_.insert_or_assign(player.playFabId, &player);
    return player;
}

// The returned reference points into the stored ticket, so use it only while the mutex is held and
// before tickets are cleared out.
const std::string& PlayfabRoutes::CustomIdOfTicket(const std::string& ticket) const {
    if (ticket.empty()) {
        throw CallError::NotAuthenticated("This call needs a session ticket.");
    }
    const auto it = tickets_.find(ticket);
    if (it == tickets_.end()) {
        throw CallError::NotAuthenticated("The session ticket is not valid.");
    }
    // The expiry second itself no longer counts: a ticket issued at 1000 expires at 87400 and last
    // works at 87399.
    if (Now() >= it->second.expiresAt) {
        throw CallError::NotAuthenticated("The session ticket has expired.");
    }
    return it->second.customId;
}

// Reads as 0 until Register has set the clock.
std::int64_t PlayfabRoutes::Now() const {
    return clock_ != nullptr ? clock_->NowUnixSeconds() : 0;
}

// The index is sorted by time, so the loop can stop at the first live ticket: with expiries 100,
// 200 and 300 at time 200, the first two go and the third stays.
void PlayfabRoutes::ForgetExpiredTickets() {
    const std::int64_t now = Now();
    while (!ticketsByExpiry_.empty() && now >= ticketsByExpiry_.begin()->first) {
        // The ticket goes first, since the index entry holds the iterator needed to erase it.
        tickets_.erase(ticketsByExpiry_.begin()->second);
        ticketsByExpiry_.erase(ticketsByExpiry_.begin());
    }
}

const PlayfabRoutes::Player& PlayfabRoutes::PlayerWithId(const std::string& playFabId) const {
    const auto it = playersByPlayFabId_.find(playFabId);
    if (it == playersByPlayFabId_.end()) {
        throw CallError::AccountNotFound("No player has the id " + playFabId + ".");
    }
    return *it->second;
}

Json PlayfabRoutes::Login(const Json& request) {
    const std::string customId = Text(request, "CustomId");
    const std::string titleId = Text(request, "TitleId");
    const bool createAccount = Flag(request, "CreateAccount");
    if (customId.empty()) {
        throw CallError::InvalidParams("CustomId is required.");
    }
    std::lock_guard lock(mutex_);
    // Checked before the player is looked up, so a login with the wrong title never creates one.
    if (titleId != titleId_) {
        throw CallError::InvalidTitleId("The title id \"" + titleId + "\" is not valid.");
    }
    const auto found = playersByCustomId_.find(customId);
    const bool newlyCreated = found == playersByCustomId_.end();
    if (newlyCreated && !createAccount) {
        throw CallError::AccountNotFound("User not found.");
    }
    const Player& player = newlyCreated ? CreatePlayer(customId) : found->second;
    // 16 digits of player id, a dash and 48 random digits make 65 characters.
    const std::string ticket = player.playFabId + "-" + RandomHex(24);
    // Expired tickets are dropped only here, at a login. In between they may still be stored,
    // which is why CustomIdOfTicket checks the time itself.
    ForgetExpiredTickets();
    const std::int64_t expiresAt = Now() + kTicketLifetimeSeconds;
    // Index only a ticket that was really added. A second index entry for the same one would leave
    // a dangling iterator once the first had been cleared.
    if (const auto [entry, added] = tickets_.emplace(ticket, Ticket{customId, expiresAt}); added) {
        ticketsByExpiry_.emplace(expiresAt, entry);
    }
    return {
        {"PlayFabId", player.playFabId}, {"SessionTicket", ticket}, {"NewlyCreated", newlyCreated}};
}

Json PlayfabRoutes::GetUserData(const std::string& ticket, const Json& request) const {
    std::lock_guard lock(mutex_);
    // at() finds the player because tickets are issued only to stored players and these are never
    // removed; a bad ticket has thrown before that.
    const Player& caller = playersByCustomId_.at(CustomIdOfTicket(ticket));
    const std::string playFabId = Text(request, "PlayFabId", caller.playFabId);
    // Any other id is refused here, whether or not such a player exists. Leaving PlayFabId out
    // means the caller's own.
    if (playFabId != caller.playFabId) {
        throw CallError::NotAuthorized("A session ticket reads only its own player's data.");
    }
    const Player& player = PlayerWithId(playFabId);
    Json data = Json::object();
    const auto keys = request.find("Keys");
    // Without Keys everything is returned, while an empty list returns nothing.
    if (keys == request.end() || keys->is_null()) {
        for (const auto& [key, value] : player.data) {
            data[key] = {{"Value", value}};
        }
        return {{"Data", std::move(data)}};
    }
    if (!keys->is_array()) {
        throw CallError::InvalidParams("Keys must be a list of texts.");
    }
    for (const auto& key : *keys) {
        if (!key.is_string()) {
            throw CallError::InvalidParams("Keys must be a list of texts.");
        }
        // Unknown keys are left out without an error: with A and B stored, asking for ["A", "C"]
        // answers A alone. A repeated key just sets the same entry again.
        if (const auto it = player.data.find(key.get<std::string>()); it != player.data.end()) {
            data[it->first] = {{"Value", it->second}};
        }
    }
    return {{"Data", std::move(data)}};
}

Json PlayfabRoutes::UpdateDisplayName(const std::string& ticket, const Json& request) {
    // The name is checked before the ticket, so a request lacking both is told about DisplayName.
    const std::string displayName = Text(request, "DisplayName");
    if (displayName.empty()) {
        throw CallError::InvalidParams("DisplayName is required.");
    }
    std::lock_guard lock(mutex_);
    playersByCustomId_.at(CustomIdOfTicket(ticket)).displayName = displayName;
    return {{"DisplayName", displayName}};
}

void PlayfabRoutes::Register(RouteRegistry& routes, const ServerContext& context) {
    {
        // Only the clock's address is kept, so the clock must outlive this object's use of it. The
        // extra scope frees the mutex before the routes are added.
        std::lock_guard lock(mutex_);
        clock_ = &context.clock;
    }
    routes.Post(kLoginRoute, "/Client/LoginWithCustomID",
                [this](const httplib::Request& request, httplib::Response& response) {
                    Guarded(request, response, [this](const Json& body) { return Login(body); });
                });
    routes.Post(kGetUserDataRoute, "/Client/GetUserData",
                [this](const httplib::Request& request, httplib::Response& response) {
                    // A request without this header gives an empty ticket, which CustomIdOfTicket
                    // refuses with 401. Capturing it by reference works because Guarded runs the
                    // call before it returns.
                    const std::string ticket = request.get_header_value("X-Authorization");
                    Guarded(request, response, [this, &ticket](const Json& body) {
                        return GetUserData(ticket, body);
                    });
                });
    routes.Post(kUpdateDisplayNameRoute, "/Client/UpdateUserTitleDisplayName",
                [this](const httplib::Request& request, httplib::Response& response) {
                    const std::string ticket = request.get_header_value("X-Authorization");
                    Guarded(request, response, [this, &ticket](const Json& body) {
                        return UpdateDisplayName(ticket, body);
                    });
                });
}

}  // namespace localserver
