/*
 * Stands in for the native plugin by logging calls and returning values the owner has set. Most
 * methods add their plugin name to calls_ and then store their arguments or return a public field;
 * the two IDFA queries leave no entry. Events are kept and also passed to a collector if one is
 * set. Consent is the one answer given by callback, either at once or later through ReportConsent.
 */
#include "platform/sdk/RecordingVantrelPlugin.h"

#include <stdexcept>

#include "platform/sdk/EventCollectorClient.h"

namespace game {

std::vector<RecordingVantrelPlugin::SentEvent> RecordingVantrelPlugin::EventsNamed(
    const std::string& name) const {
    std::vector<SentEvent> named;
    for (const SentEvent& event : events_) {
        if (event.name == name) {
            named.push_back(event);
        }
    }
    return named;
}

// Does nothing before ShowGoogleCMPPopup has stored a callback. The callback is kept after use, so
// several statuses can be reported in turn.
void RecordingVantrelPlugin::ReportConsent(const std::string& status) {
    if (consentCallback_) {
        consentCallback_(status);
    }
}

void RecordingVantrelPlugin::Init(const std::string& appToken, const std::string& gameId) {
    calls_.push_back("Init");
    initAppToken_ = appToken;
    initGameId_ = gameId;
}

std::string RecordingVantrelPlugin::GetSessionId() {
    calls_.push_back("getSessionId");
    return sessionId;
}

int RecordingVantrelPlugin::GetEventSeq() {
    calls_.push_back("getEventSeq");
    // The number does not advance by itself; the owner changes it between events if it should.
    return eventSeq;
}

void RecordingVantrelPlugin::SendEvent(const std::string& eventName,
                                       const std::string& envelopeJson, const std::string& fps) {
    calls_.push_back("SendEvent");
    events_.push_back({eventName, envelopeJson, fps});
    // The collector is not owned: it must stay alive until DeliverTo is given another one or null.
    if (collector_ != nullptr) {
        collector_->Post(eventName, envelopeJson, fps);
    }
}

std::string RecordingVantrelPlugin::GetInstallStore() {
    calls_.push_back("getInstallStore");
    return installStore;
}

void RecordingVantrelPlugin::ShowGoogleCMPPopup(std::function<void(const std::string&)> onStatus) {
    calls_.push_back("ShowGoogleCMPPopup");
    // Stored even when the status is reported at once, so that ReportConsent can use it later.
    consentCallback_ = std::move(onStatus);
    if (consentStatus) {
        // Runs on the caller's stack, before this method returns. onStatus must hold a function
        // here, as calling an empty one throws.
        consentCallback_(*consentStatus);
    }
}

void RecordingVantrelPlugin::InitializeFB() {
    calls_.push_back("initializeFB");
}

void RecordingVantrelPlugin::DetermineAdvertisingInfo() {
    calls_.push_back("determineAdvertisingInfo");
}

// True means the id is still pending. With idfaPendingPolls at 2 the answers are true, true, then
// false from there on; a negative count is never lowered and so stays pending.
bool RecordingVantrelPlugin::CheckIdfa() {
    if (failCheckIdfa) {
        throw std::runtime_error("CheckIdfa is not available");
    }
    if (idfaPendingPolls < 0) {
        return true;
    }
    if (idfaPendingPolls > 0) {
        --idfaPendingPolls;
        return true;
    }
    return false;
}

std::string RecordingVantrelPlugin::Idfa() {
    if (failIdfa) {
        throw std::runtime_error("IDFA is not available");
    }
    return idfa;
}

void RecordingVantrelPlugin::FirebaseNotifications() {
    calls_.push_back("firebaseNotifications");
}

std::string RecordingVantrelPlugin::GetFcmTokenForAnalytics() {
    // Logged under the plugin's own method name, which is spelt differently from this one; code
    // that searches Calls() must match it exactly.
    calls_.push_back("getFcmTokeForVantrelAnalytic");
    return fcmToken;
}

void RecordingVantrelPlugin::CrashlyticsCustomKey(const std::string& key,
                                                  const std::string& value) {
    calls_.push_back("crashlyticsCustomKey");
    // Pairs are appended, so setting a key again keeps the earlier value as well.
    crashKeys_.emplace_back(key, value);
}

void RecordingVantrelPlugin::ShowRatePopup() {
    calls_.push_back("showRatePopup");
}

int RecordingVantrelPlugin::GetApplicationStartTimestamp() {
    calls_.push_back("getApplicationStartTimestamp");
    return applicationStartTimestamp;
}

void RecordingVantrelPlugin::FirebaseLevelEnd(std::int64_t level) {
    calls_.push_back("firebaseLevelEnd");
    levelEnds_.push_back(level);
}

void RecordingVantrelPlugin::FirebaseCustomLogEvent(const std::string& eventName,
                                                    const FirebaseParameters& parameters) {
    calls_.push_back("firebaseCustomLogEvent");
    customLogEvents_.push_back({eventName, parameters});
}

void RecordingVantrelPlugin::FirebaseAdRevenue(const std::string& adType, double revenue,
                                               const std::string& networkName,
                                               const std::string& adUnitId) {
    calls_.push_back("firebaseAdRevenue");
    adRevenues_.push_back({adType, revenue, networkName, adUnitId});
}

}  // namespace game
