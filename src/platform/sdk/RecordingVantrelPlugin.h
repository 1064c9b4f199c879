#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/IVantrelNativePlugin.h"

namespace game {

class EventCollectorClient;

// A stand-in for the native plugin that keeps every call and every event envelope, and hands
// each envelope to the maker's collector when one is given. Its
// answers are set by the owner; by default the consent flow ends at once with "Done" and the
// advertising id is known at once.
class RecordingVantrelPlugin final : public IVantrelNativePlugin {
public:
    struct CustomLogEvent {
        std::string name;
        FirebaseParameters parameters;
    };
    struct AdRevenue {
        std::string adType;
        double revenue = 0.0;
        std::string networkName;
        std::string adUnitId;
    };

    struct SentEvent {
        std::string name;
        std::string envelopeJson;
        std::string fps;
    };

    // Calls by plugin method name, in order ("Init", "SendEvent", ...).
    const std::vector<std::string>& Calls() const { return calls_; }
    const std::vector<SentEvent>& Events() const { return events_; }
    const std::vector<std::pair<std::string, std::string>>& CrashKeys() const { return crashKeys_; }
    const std::vector<std::int64_t>& LevelEnds() const { return levelEnds_; }
    const std::vector<CustomLogEvent>& CustomLogEvents() const { return customLogEvents_; }
    const std::vector<AdRevenue>& AdRevenues() const { return adRevenues_; }
    // The events of that name, in order.
    std::vector<SentEvent> EventsNamed(const std::string& name) const;

    std::string sessionId = "session-1";
    int eventSeq = 0;
    std::string installStore = "com.android.vending";
    std::string fcmToken;
    std::string idfa = "6d3f2a9e-1b4c-4e8a-9f17-2c5d8b0e4a61";
    // Unset: the consent flow never reports (a stuck plugin).
    std::optional<std::string> consentStatus = std::string("Done");
    // Polls of "CheckIdfa" that still answer true; -1 keeps it true for ever.
    int idfaPendingPolls = 0;
    bool failCheckIdfa = false;
    bool failIdfa = false;
    int applicationStartTimestamp = 0;

    // Every envelope from now on also goes to the collector; null stops that.
    void DeliverTo(EventCollectorClient* collector) { collector_ = collector; }

    // Reports a consent status later, as the plugin does when its flow ends.
    void ReportConsent(const std::string& status);

    void Init(const std::string& appToken, const std::string& gameId) override;
    std::string GetSessionId() override;
    int GetEventSeq() override;
    void SendEvent(const std::string& eventName, const std::string& envelopeJson,
                   const std::string& fps) override;
    std::string GetInstallStore() override;
    void ShowGoogleCMPPopup(std::function<void(const std::string&)> onStatus) override;
    void InitializeFB() override;
    void DetermineAdvertisingInfo() override;
    bool CheckIdfa() override;
    std::string Idfa() override;
    void FirebaseNotifications() override;
    std::string GetFcmTokenForAnalytics() override;
    void CrashlyticsCustomKey(const std::string& key, const std::string& value) override;
    void ShowRatePopup() override;
    int GetApplicationStartTimestamp() override;
    void FirebaseLevelEnd(std::int64_t level) override;
    void FirebaseCustomLogEvent(const std::string& eventName,
                                const FirebaseParameters& parameters) override;
    void FirebaseAdRevenue(const std::string& adType, double revenue,
                           const std::string& networkName, const std::string& adUnitId) override;

    // The arguments of the last "Init".
    const std::string& InitAppToken() const { return initAppToken_; }
    const std::string& InitGameId() const { return initGameId_; }

private:
    std::vector<std::string> calls_;
    std::vector<SentEvent> events_;
    std::vector<std::pair<std::string, std::string>> crashKeys_;
    std::vector<std::int64_t> levelEnds_;
    std::vector<CustomLogEvent> customLogEvents_;
    std::vector<AdRevenue> adRevenues_;
    std::function<void(const std::string&)> consentCallback_;
    std::string initAppToken_;
    std::string initGameId_;
    EventCollectorClient* collector_ = nullptr;
};

}  // namespace game
