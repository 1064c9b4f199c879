/*
 * Converts between configured offers, live trades and their saved records. Saving reduces each
 * resource to its key, and loading finds the resource again through Lookup in the database
 * configuration. An unstarted trade carries an empty start text in both directions.
 */
#include "economy/trading/TradeDataConverter.h"

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "engine/core/Log.h"

namespace game {

std::vector<TradeData> TradeDataConverter::ConvertToTradeData(
    const std::vector<TradeOffer>& offers) {
    std::vector<TradeData> trades;
    trades.reserve(offers.size());
    for (const TradeOffer& offer : offers) {
        trades.push_back(TradeData{offer, {}});
    }
    return trades;
}

// Scans the database in order and returns the first resource with the key. References without a
// loaded configuration are skipped, and without a database nothing is found.
std::optional<engine::AssetRef<ResourceBaseConfig>> TradeDataConverter::Lookup(
    const std::string& key) const {
    if (ConfigPtr<DatabaseConfig> database = configsService_.Database()) {
        for (const engine::AssetRef<ResourceBaseConfig>& resource : database->resourcesConfigs) {
            if (resource.Get() != nullptr && resource.Get()->key == key) {
                return resource;
            }
        }
    }
    return std::nullopt;
}

// All or nothing: one unknown resource, in the reward or in the price, refuses the whole trade, so
// a trade never comes back with part of its price missing.
std::optional<TradeData> TradeDataConverter::ToTradeData(const TradeSaveData& saved) {
    const std::string identifier = saved.identifierTrade.value_or("");
    const std::string rewardKey = saved.offerResourceKey.value_or("");
    auto reward = Lookup(rewardKey);
    if (!reward) {
        engine::log::Error("TradeDataConverter: the reward \"" + rewardKey + "\" of the trade \"" +
                           identifier + "\" has no configuration");
        return std::nullopt;
    }
    TradeData trade;
    TradeOffer& offer = trade.tradeOffer;
    // The record holds a single identifier, which fills both the name and the id.
    offer.identifierName = identifier;
    offer.id = identifier;
    offer.tradeType = saved.tradeType;
    offer.tradeTier = saved.tradeTier;
    offer.tradeDuration = saved.tradeDuration;
    offer.offerResource = *reward;
    offer.offerResourceAmount = saved.offerResourceAmount;
    for (const ResourceInfo& required : saved.requiredResources) {
        auto resource = Lookup(required.Key.value_or(""));
        if (!resource) {
            engine::log::Error("TradeDataConverter: the price \"" + required.Key.value_or("") +
                               "\" of the trade \"" + identifier + "\" has no configuration");
            return std::nullopt;
        }
        ResourcePack pack;
        pack.resource = *resource;
        pack.amount = required.Amount;
        offer.requiredResourcePacks.emplace_back(std::move(pack));
    }
    // A record without a start becomes an empty text, which Started() reads as not started.
    trade.startTime = saved.startTime.value_or("");
    return trade;
}

// The reward and price are written as keys, by the same rule that offer comparison uses, so a
// reference without a loaded configuration is still saved under its reference text.
TradeSaveData TradeDataConverter::ToTradeSaveData(const TradeData& trade) {
    const TradeOffer& offer = trade.tradeOffer;
    TradeSaveData saved;
    saved.identifierTrade = offer.identifierName;
    saved.offerResourceKey = ResourceKeyOf(offer.offerResource);
    saved.tradeType = offer.tradeType;
    saved.tradeTier = offer.tradeTier;
    saved.offerResourceAmount = offer.offerResourceAmount;
    saved.tradeDuration = offer.tradeDuration;
    saved.startTime = trade.startTime;
    for (const std::optional<ResourcePack>& pack : offer.requiredResourcePacks) {
        // Empty price entries are dropped, so a price of wood, nothing and iron is saved as two
        // records and loads back as two packs.
        if (pack) {
            saved.requiredResources.emplace_back(ResourceKeyOf(pack->resource), pack->amount, true);
        }
    }
    return saved;
}

}  // namespace game
