#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game {

// The maker's native plugin, which delivers events and owns the consent flow, the session,
// the event sequence and the advertising id. Reads of the advertising-id state may throw.
// One value of a custom analytics event, put into the platform's bundle by its type.
using FirebaseParameterValue =
    std::variant<std::int32_t, float, double, std::string, std::int64_t, bool>;
using FirebaseParameters = std::vector<std::pair<std::string, FirebaseParameterValue>>;

class IVantrelNativePlugin {
public:
    virtual ~IVantrelNativePlugin() = default;

    virtual void Init(const std::string& appToken, const std::string& gameId) = 0;
    virtual std::string GetSessionId() = 0;
    virtual int GetEventSeq() = 0;
    virtual void SendEvent(const std::string& eventName, const std::string& envelopeJson,
                           const std::string& fps) = 0;
    virtual std::string GetInstallStore() = 0;
    // The plugin reports the status of its consent flow through the callback, "Done" when it
    // has ended (also when no form was shown).
    virtual void ShowGoogleCMPPopup(std::function<void(const std::string&)> onStatus) = 0;
    virtual void InitializeFB() = 0;
    virtual void DetermineAdvertisingInfo() = 0;
    // True while the advertising id is being determined.
    virtual bool CheckIdfa() = 0;
    virtual std::string Idfa() = 0;
    virtual void FirebaseNotifications() = 0;
    virtual std::string GetFcmTokenForAnalytics() = 0;
    virtual void CrashlyticsCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void ShowRatePopup() = 0;
    // Unix seconds of the process start.
    virtual int GetApplicationStartTimestamp() = 0;
    virtual void FirebaseLevelEnd(std::int64_t level) = 0;
    virtual void FirebaseCustomLogEvent(const std::string& eventName,
                                        const FirebaseParameters& parameters) = 0;
    virtual void FirebaseAdRevenue(const std::string& adType, double revenue,
                                   const std::string& networkName, const std::string& adUnitId) = 0;
};

}  // namespace game
