#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "server/RouteModule.h"

namespace localserver {

// The legacy cloud's client calls, as JSON over POST:
//   /Client/LoginWithCustomID           {"CustomId","CreateAccount","TitleId"}
//        -> data {"PlayFabId","SessionTicket","NewlyCreated"}
//   /Client/GetUserData                 {"PlayFabId","Keys":[...]} -> data {"Data":{key:{"Value"}}}
//   /Client/UpdateUserTitleDisplayName  {"DisplayName"} -> data {"DisplayName"}
// The last two need "X-Authorization: <session ticket>"; a ticket lasts a day and reads only
// its own player's data. Answers are
// {"code":200,"status":"OK","data":{...}}; errors a 4xx/5xx with
// {"code","status","error","errorCode","errorMessage"}. Players live in memory.
class PlayfabRoutes final : public IRouteModule {
public:
    static constexpr const char* kDefaultTitleId = "A5C4MP";
    static constexpr const char* kLoginRoute = "playfab.login.customid";
    static constexpr const char* kGetUserDataRoute = "playfab.userdata.get";
    static constexpr const char* kUpdateDisplayNameRoute = "playfab.displayname.update";
    static constexpr std::int64_t kTicketLifetimeSeconds = 24 * 60 * 60;

    void SetTitleId(std::string titleId);
    // Creates the player when the custom id is new.
    void SetPlayerData(const std::string& customId, const std::string& key, std::string valueText);
    bool PlayerExists(const std::string& customId) const;
    // Empty when the player has none or does not exist.
    std::string DisplayNameOf(const std::string& customId) const;

    void Register(RouteRegistry& routes, const ServerContext& context) override;

private:
    struct Ticket {
        std::string customId;
        std::int64_t expiresAt;  // Unix seconds of the server clock
    };
    struct Player {
        std::string playFabId;
        std::string displayName;
        std::map<std::string, std::string> data;
    };

    // Callers hold the lock.
    Player& CreatePlayer(const std::string& customId);
    // The custom id a session ticket was handed out for; refuses a missing, unknown or
    // expired one.
    const std::string& CustomIdOfTicket(const std::string& ticket) const;
    std::int64_t Now() const;
    void ForgetExpiredTickets();
    const Player& PlayerWithId(const std::string& playFabId) const;

    // Each answers its call's data; errors throw.
    nlohmann::json Login(const nlohmann::json& request);
    nlohmann::json GetUserData(const std::string& ticket, const nlohmann::json& request) const;
    nlohmann::json UpdateDisplayName(const std::string& ticket, const nlohmann::json& request);

    mutable std::mutex mutex_;
    std::string titleId_ = kDefaultTitleId;
    std::map<std::string, Player> playersByCustomId_;
    std::map<std::string, const Player*> playersByPlayFabId_;
    std::map<std::string, Ticket> tickets_;
    // The tickets by when they expire, so expired ones go without a look at the live ones.
    std::multimap<std::int64_t, std::map<std::string, Ticket>::iterator> ticketsByExpiry_;
    const ServerClock* clock_ = nullptr;
};

}  // namespace localserver
