#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/trading/ITradeDataConverter.h"
#include "engine/di/Declarations.h"

namespace game {

class IConfigsService;

// Offers and saved trades to live trades and back, resources looked up by key.
class TradeDataConverter final : public ITradeDataConverter {
public:
    using Contracts = engine::Contracts<ITradeDataConverter>;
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

}  // namespace game
