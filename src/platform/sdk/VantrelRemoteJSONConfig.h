#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/schema/Schema.h"
#include "platform/sdk/LocalizationData.h"
#include "platform/sdk/VantrelAdsConfig.h"
#include "platform/sdk/VantrelAdsInternals.h"
#include "platform/sdk/VantrelCrossPromoData.h"
#include "platform/sdk/VantrelGameSettings.h"

namespace game {

// The SDK's configuration document, apart from "game_config" (the game's remote settings,
// read into their own record). A record member that is absent stays empty here, so the
// record in force is kept.
struct VantrelRemoteJSONConfig {
    std::optional<VantrelGameSettings> game_settings;
    std::optional<VantrelGameInternals> internals;
    std::optional<VantrelAdsConfig> ad_config;
    std::optional<VantrelAdsInternals> ad_internals;
    std::optional<std::vector<VantrelAdsPlacments>> ads_placements;
    std::optional<VantrelCrossPromoData> cross_promo;
    std::optional<std::vector<LocalizationData>> localization;
    std::string version;
    bool debug = false;
    bool mediation_debugger = false;
    std::string gdpr;

    static void Describe(engine::Schema<VantrelRemoteJSONConfig>& schema);
};

}  // namespace game
