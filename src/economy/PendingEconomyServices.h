#pragma once

#include "foundation/binding/Placeholders.h"

// The economy services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

struct TradeOffersCreator final : Placeholder<TradeOffersCreator> {};
struct TradeService final : Placeholder<TradeService, WithAsyncInit, WithTick> {};
struct TradeDataConverter final : Placeholder<TradeDataConverter> {};
using TradingInstaller = PlainInstaller<TradeOffersCreator, TradeService, TradeDataConverter>;
struct LootDropService final : Placeholder<LootDropService> {};

// Scene services.
struct ConverterFacade final : Placeholder<ConverterFacade, WithFixedTick, WithDispose> {};
struct ConverterBalance final : Placeholder<ConverterBalance> {};
struct ConvertersInfo final : Placeholder<ConvertersInfo> {};
using ConvertersInstaller =
    FeatureInstaller<ConverterFacade, AndSelf<ConverterBalance>, AndSelf<ConvertersInfo>>;
struct TraderOfferItemsPool final : Placeholder<TraderOfferItemsPool> {};
struct TrainOfferItemsPool final : Placeholder<TrainOfferItemsPool> {};
struct ConverterFactory final : Placeholder<ConverterFactory> {};
struct MerchantShop final : Placeholder<MerchantShop> {};
struct MerchantInfo final : Placeholder<MerchantInfo, WithTick> {};
struct MerchantOfferFactory final : Placeholder<MerchantOfferFactory> {};

}  // namespace game::pending
