/*
 * Answers the ad module's questions and passes on its events by forwarding to the SDK manager.
 * Nothing is cached: state and settings are fetched from the manager on each call, so the ad
 * module sees a change there at its next query.
 */
#include "platform/sdk/ads/VantrelManagerAdsHost.h"

#include "platform/sdk/VantrelManager.h"

namespace game {

bool VantrelManagerAdsHost::SdkInitialized() const {
    return manager_.Initialized();
}

// Separate from SdkInitialized(), since the remote configuration has a ready flag of its own.
bool VantrelManagerAdsHost::RemoteConfigInitialized() const {
    return manager_.RemoteConfig().Initialized();
}

bool VantrelManagerAdsHost::NoAds() const {
    return manager_.State().noAds;
}

bool VantrelManagerAdsHost::MediationDebuggerEnabled() const {
    return manager_.RemoteConfig().MediationDebugger();
}

// Hands out the configuration's object by reference and does not check that the configuration is
// ready; a caller that depends on loaded values asks RemoteConfigInitialized() first. The three
// getters below work the same way.
const VantrelGameInternals& VantrelManagerAdsHost::Internals() const {
    return manager_.RemoteConfig().GameInternalSettings();
}

const VantrelAdsConfig& VantrelManagerAdsHost::AdConfig() const {
    return manager_.RemoteConfig().AdsConfig();
}

const VantrelAdsInternals& VantrelManagerAdsHost::AdInternals() const {
    return manager_.RemoteConfig().AdsInternalSettings();
}

const std::vector<VantrelAdsPlacments>& VantrelManagerAdsHost::Placements() const {
    return manager_.RemoteConfig().AdsPlacmentSettings();
}

// The first four parameters are all strings, so two swapped arguments would still compile; keep
// the order equal to that of the manager's method.
void VantrelManagerAdsHost::SendAdEvent(const std::string& eventName, const std::string& placement,
                                        const std::string& networkName,
                                        const std::string& networkPlacementId, double revenue,
                                        const std::string& context, bool batchMode) {
    manager_.SendAdEvent(eventName, placement, networkName, networkPlacementId, revenue, context,
                         batchMode);
}

void VantrelManagerAdsHost::SendEvent(const std::string& eventName, const std::string& context) {
    manager_.SendEvent(eventName, context);
}

void VantrelManagerAdsHost::SendEventAfterInit(const std::string& eventName,
                                               const std::string& context) {
    manager_.SendEventAfterInit(eventName, context);
}

void VantrelManagerAdsHost::CrashlyticsCustomKey(const std::string& key, const std::string& value) {
    manager_.CrashlyticsCustomKey(key, value);
}

}  // namespace game
