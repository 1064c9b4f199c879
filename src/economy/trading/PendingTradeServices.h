#pragma once

#include <optional>
#include <vector>

#include "economy/trading/ITradeDataConverter.h"
#include "economy/trading/ITradeOffersCreator.h"
#include "engine/di/Declarations.h"
#include "foundation/binding/Placeholders.h"

namespace game {
class IConfigsService;
class ISaveDataService;
}  // namespace game

// The trade offers and conversions until the offers creator that reads the player's needs and
// draws the train's line-ups lands.
namespace game::pending {

// The configured trader options whose identifier has no saved trade running; the train
// offers nothing.
class TradeOffersCreator final
    : public Placeholder<TradeOffersCreator, Serves<ITradeOffersCreator>> {
public:
    using Deps = engine::Deps<IConfigsService, ISaveDataService>;

    TradeOffersCreator(IConfigsService& configsService, ISaveDataService& saveDataService)
        : configsService_(configsService), saveDataService_(saveDataService) {}

    std::vector<TradeOffer> GetTradeOffers(TradeType type, bool refresh) override;
    engine::Event<>& OnTrainOffersRefresh() override { return trainOffersRefresh_; }

private:
    IConfigsService& configsService_;
    ISaveDataService& saveDataService_;
    engine::Event<> trainOffersRefresh_;
};

// Offers and saved trades to live trades and back, resources looked up by key.
class TradeDataConverter final
    : public Placeholder<TradeDataConverter, Serves<ITradeDataConverter>> {
public:
    using Deps = engine::Deps<IConfigsService>;

    explicit TradeDataConverter(IConfigsService& configsService)
        : configsService_(configsService) {}

    std::vector<TradeData> ConvertToTradeData(const std::vector<TradeOffer>& offers) override;
    std::optional<TradeData> ToTradeData(const TradeSaveData& saved) override;
    TradeSaveData ToTradeSaveData(const TradeData& trade) override;

private:
    // The resource of the key as a reference, or nothing without a configuration.
    std::optional<engine::AssetRef<ResourceBaseConfig>> Lookup(const std::string& key) const;

    IConfigsService& configsService_;
};

}  // namespace game::pending
