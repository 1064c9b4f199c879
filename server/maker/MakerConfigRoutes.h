#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/RouteModule.h"
#include "server/maker/EventStore.h"

namespace localserver {

// What the first configuration stage reports about the caller besides the document URL.
struct FirstStageAnswer {
    std::string country;
    std::string countryCode;
    bool debug = false;
    bool mediationDebugger = false;
    bool gdpr = false;
};

// The maker's configuration and time endpoint:
//   GET /configs/version/<game>/<version>   bearer app token -> where the document is
//   GET /configs/document/<game>/<version>  no authorization -> the configuration document
//   GET /info                               bearer app token -> {"ts_int": <unix seconds>}
//   GET /promo/<file>                       no authorization -> a cross-promotion icon's bytes
//   POST /events                            bearer app token, {"name", "envelope", "fps"} -> 204
//                                           the analytics events, kept in "maker/events.sqlite"
// Documents set by tests win over files "maker/GameConfig_<game>_<version>.json" in the data
// folder; the app token, unless set, is read from "maker/app_token" there. Without a token
// every authorized request is refused. Icons set by tests win over files "maker/promo/<file>".
class MakerConfigRoutes final : public IRouteModule {
public:
    static constexpr const char* kVersionRoute = "maker.config.version";
    static constexpr const char* kDocumentRoute = "maker.config.document";
    static constexpr const char* kTimeRoute = "maker.time";
    static constexpr const char* kPromoRoute = "maker.promo";
    static constexpr const char* kEventsRoute = "maker.events";
    // An event's body past this is refused unread.
    static constexpr std::size_t kMaxEventBodyBytes = 64 * 1024;

    void SetAppToken(std::string token);
    void SetDocument(const std::string& gameId, const std::string& appVersion, std::string text);
    void RemoveDocument(const std::string& gameId, const std::string& appVersion);
    void SetFirstStageAnswer(FirstStageAnswer answer);
    void SetPromoFile(const std::string& name, std::string bytes);

    void Register(RouteRegistry& routes, const ServerContext& context) override;

    // The analytics events received so far, oldest first (also those of earlier runs on the
    // same data folder).
    std::vector<StoredEvent> ReceivedEvents() const;

private:
    bool Authorized(const std::string& header) const;
    std::optional<std::string> FindDocument(const std::string& gameId,
                                            const std::string& appVersion) const;
    std::optional<std::string> FindPromoFile(const std::string& name) const;

    mutable std::mutex mutex_;
    std::optional<std::string> appToken_;
    std::map<std::pair<std::string, std::string>, std::string> documents_;
    std::map<std::string, std::string> promoFiles_;
    FirstStageAnswer answer_;
    std::filesystem::path dataFolder_;
    std::shared_ptr<EventStore> events_;
};

}  // namespace localserver
