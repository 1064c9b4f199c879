#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/remote/RemoteGameConfig.h"
#include "engine/http/IHttpClient.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "platform/sdk/AdjustLevelEndTokens.h"
#include "platform/sdk/BuiltInTexts.h"
#include "platform/sdk/DeviceFacts.h"
#include "platform/sdk/GameConfigFiles.h"
#include "platform/sdk/VantrelConfig.h"
#include "platform/sdk/VantrelLocalization.h"
#include "platform/sdk/VantrelRemoteJSONConfig.h"
#include "platform/sdk/VantrelState.h"

namespace engine {
class IStoredSettings;
}

namespace game {

// The SDK's remote configuration: applies the saved (or shipped) document at start, then
// fetches a fresh one in two stages, applies and saves it. Whatever fails, the routine ends
// with Initialized() set and the last applied document in force.
class VantrelRemoteConfig {
public:
    struct Services {
        engine::IHttpClient& http;
        engine::IStoredSettings& settings;
        const VantrelConfig& config;
        const DeviceFacts& device;
        VantrelState& state;
        VantrelLocalization& localization;
        const BuiltInTexts& builtInTexts;
        const GameConfigFiles& files;
        RemoteGameConfig& gameConfig;        // replaced whole by every applied document
        engine::CancellationToken lifetime;  // cancels the requests
    };

    explicit VantrelRemoteConfig(Services services) : s_(services) {}

    engine::Task<void> RemoteConfigRoutine();
    bool Initialized() const { return initialized_; }

    void LoadLocalGameConfig(const std::string& gameId, const std::string& version);
    // The first stage's request: the address, its query values and the bearer app token.
    engine::HttpRequest BuildRemoteConfigRequest() const;
    void EmbedConfig(const std::string& jsonString, const std::string& gameId);
    void UpdateCountryTimeSettings(const std::optional<AdsAdditionalSettings>& settings,
                                   const std::string& country);
    void UpdateCampaignTimeSettings(const std::optional<AdsAdditionalSettings>& settings,
                                    const std::string& campaign);
    void ParseAdjustLevelEndTokens();
    const std::vector<AdjustLevelEndTokens>& GetParsedTokens() const { return parsedEndTokens_; }
    void CheckFraudInstallation(const std::string& country, const std::string& installer);

    bool IsGdprEnabled() const { return gameInternalSettings_.gdpr_enabled; }
    bool IsGdprForEurope() const { return gdpr_; }
    bool IsNotUserConsentSet() const { return IsGdprEnabled() && gdpr_; }

    const VantrelRemoteJSONConfig& RemoteJsonConfig() const { return remoteJsonConfig_; }
    const VantrelGameSettings& GameSettings() const { return gameSettings_; }
    const VantrelGameInternals& GameInternalSettings() const { return gameInternalSettings_; }
    const VantrelAdsConfig& AdsConfig() const { return adsConfig_; }
    const VantrelAdsInternals& AdsInternalSettings() const { return adsInternalSettings_; }
    const std::vector<VantrelAdsPlacments>& AdsPlacmentSettings() const {
        return adsPlacmentSettings_;
    }
    const VantrelCrossPromoData& CrossPromoData() const { return crossPromoData_; }
    const std::string& Version() const { return version_; }
    bool Debug() const { return debug_; }
    bool MediationDebugger() const { return mediationDebugger_; }
    const std::string& Country() const { return country_; }
    const std::string& CountryCode() const { return countryCode_; }
    const std::string& StatusOfAdsTimeConfig() const { return statusOfAdsTimeConfig_; }

private:
    engine::Task<void> FetchAndApply();
    // The body of a successful answer, or none with the failure logged for the stage.
    engine::Task<std::optional<std::string>> GetRemoteConfig(engine::HttpRequest request,
                                                             std::string stage);
    bool ApplyDocument(std::string_view text, bool fromLocalCopy);
    // The last applied document once more, from the records read from it.
    void ApplyKeptDocument(bool fromLocalCopy);
    void ApplyKeptRecords(bool fromLocalCopy);
    bool OnConfiguredHost(const std::string& url) const;
    void ApplyTimings(const AdsTimeSettings& tier);

    Services s_;
    VantrelRemoteJSONConfig remoteJsonConfig_;
    // The game settings read from the last applied document, when it had them.
    std::optional<RemoteGameConfig> keptGameConfig_;
    // The text of the last applied document, when its reading logged nothing.
    std::optional<std::string> keptText_;
    VantrelGameSettings gameSettings_;
    VantrelGameInternals gameInternalSettings_;
    VantrelAdsConfig adsConfig_;
    VantrelAdsInternals adsInternalSettings_;
    std::vector<VantrelAdsPlacments> adsPlacmentSettings_;
    VantrelCrossPromoData crossPromoData_;
    std::vector<AdjustLevelEndTokens> parsedEndTokens_;
    std::string version_;
    bool debug_ = false;
    bool mediationDebugger_ = false;
    bool gdpr_ = false;
    std::string country_;
    std::string countryCode_;
    std::string statusOfAdsTimeConfig_ = "default";
    bool initialized_ = false;
};

}  // namespace game
