#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/records/ResourcePack.h"
#include "config/remote/TradeOfferOverride.h"
#include "engine/assets/NamedAsset.h"

namespace game {

enum class TradeType { Trader = 0, Train = 1 };
enum class TradeTier { Tier1 = 0, Tier2 = 1, Tier3 = 2, Tier4 = 3, Tier5 = 4 };

// One configured trade: a reward for a cost, taking a while.
struct TradeOffer {
    std::string identifierName;
    TradeType tradeType = TradeType::Trader;
    TradeTier tradeTier = TradeTier::Tier1;
    std::string id;
    std::vector<std::string> requiresObjectivesGUIDs;
    engine::AssetRef<ResourceBaseConfig> offerResource;
    int offerResourceAmount = 0;
    // An entry the asset leaves null stays empty.
    std::vector<std::optional<ResourcePack>> requiredResourcePacks;
    int tradeDuration = 1800;
    std::optional<std::vector<int>> uniqueRequirements;

    static void Describe(engine::Schema<TradeOffer>& s);
};

class TradeOffersConfig : public engine::NamedAsset {
public:
    std::vector<std::optional<TradeOffer>> TradeOffersOptions;

    static void Describe(engine::Schema<TradeOffersConfig>& s);
};

}  // namespace game
