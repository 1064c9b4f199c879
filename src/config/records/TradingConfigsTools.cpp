#include "config/records/TradingConfigsTools.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace game {

void TradeOffer::Describe(engine::Schema<TradeOffer>& s) {
    s.Field("identifierName", &TradeOffer::identifierName);
    s.Field("tradeType", &TradeOffer::tradeType);
    s.Field("tradeTier", &TradeOffer::tradeTier);
    s.Field("id", &TradeOffer::id);
    s.Field("requiresObjectivesGUIDs", &TradeOffer::requiresObjectivesGUIDs);
    s.Field("offerResource", &TradeOffer::offerResource);
    s.Field("offerResourceAmount", &TradeOffer::offerResourceAmount).AtLeast(0);
    s.Field("requiredResourcePacks", &TradeOffer::requiredResourcePacks);
    s.Field("tradeDuration", &TradeOffer::tradeDuration);
    s.Field("uniqueRequirements", &TradeOffer::uniqueRequirements);
}

namespace TradingConfigsTools {

namespace {

bool Apply(std::vector<std::optional<TradeOffer>>& offers, const TradeOfferOverride& change,
           const ResourceLookup& lookup) {
    const auto offer = std::find_if(offers.begin(), offers.end(), [&](const auto& candidate) {
        return candidate && candidate->id == change.id;
    });
    if (offer == offers.end()) {
        return false;
    }
    std::vector<ResourcePack> packs;
    const bool replacesCost = change.requiredResourcePacks.size() >= 2;
    if (replacesCost && !ResolvePacks(change.requiredResourcePacks, lookup, packs)) {
        return false;
    }
    if (change.tradeDuration >= 0) {
        (*offer)->tradeDuration = change.tradeDuration;
    }
    if (change.offerResourceAmount >= 0) {
        (*offer)->offerResourceAmount = change.offerResourceAmount;
    }
    if (replacesCost) {
        (*offer)->requiredResourcePacks.assign(packs.begin(), packs.end());
    }
    return true;
}

}  // namespace

std::vector<std::optional<TradeOffer>>& ApplyTradeOffersConfigRemoteOverride(
    std::vector<std::optional<TradeOffer>>& offers,
    const std::vector<TradeOfferOverride>& overrides, const ResourceLookup& lookup) {
    for (const TradeOfferOverride& change : overrides) {
        if (!Apply(offers, change, lookup)) {
            engine::log::Error("Trade offer with id " + change.id + " override is failed");
        }
    }
    return offers;
}

std::vector<TradeOffer> RemoveNulls(std::vector<std::optional<TradeOffer>>& offers) {
    std::vector<TradeOffer> kept;
    for (std::optional<TradeOffer>& offer : offers) {
        if (!offer) {
            continue;
        }
        std::erase_if(offer->requiredResourcePacks,
                      [](const auto& pack) { return !pack || pack->resource.Get() == nullptr; });
        kept.push_back(std::move(*offer));
    }
    return kept;
}

}  // namespace TradingConfigsTools

}  // namespace game
