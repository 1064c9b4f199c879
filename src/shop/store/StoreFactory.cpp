/*
 * Picks the handler class for a product type and has the container build it. Single products are
 * matched by a switch, then families by ranges of enum values, and a type that fits neither
 * throws. PurchaseService calls this while filling its table and keeps the handlers it gets.
 */
#include "shop/store/StoreFactory.h"

#include <stdexcept>
#include <string>

#include "config/IConfigsService.h"
#include "economy/resources/IRewardService.h"
#include "foundation/contracts/config/StoreProductTypeNames.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/shop/IStoreSaveService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "liveops/battlepass/BattlepassPurchaseHandlers.h"
#include "liveops/battlepass/IBattlepassTierUnlock.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "shop/store/handlers/DailyResourcesPurchaseHandlers.h"
#include "shop/store/handlers/PremiumPurchaseHandlers.h"
#include "shop/store/handlers/RewardPurchaseHandlers.h"
#include "shop/store/handlers/ShopFlagPurchaseHandlers.h"

namespace game {
namespace {

using T = StoreProductTypeId;

// Both ends are included, so Gems_01 and Gems_06 each pass the gems test. The result depends on
// the numeric order of the enum: a value inserted between the ends joins the range, and moving an
// end changes who belongs.
bool Within(StoreProductTypeId type, StoreProductTypeId first, StoreProductTypeId last) {
    return static_cast<int>(type) >= static_cast<int>(first) &&
           static_cast<int>(type) <= static_cast<int>(last);
}

// Every product granted from its reward packs.
bool GrantsRewardPacks(StoreProductTypeId type) {
    // The pairs are first and last members, not a full list. A new reward pack outside these spans
    // needs its own entry here, as MutagenBoosters has.
    return Within(type, T::EnhancerGoods_01, T::BossToken) ||
           Within(type, T::Radio, T::ExpeditionMovieStudio) ||
           Within(type, T::ScrapPack, T::Merchant_03) || type == T::MutagenBoosters ||
           Within(type, T::SandwichExpeditionGoldKey_01, T::SandwichCharmsV2_14);
}

}  // namespace

std::unique_ptr<IStorePurchaseHandler> StoreFactory::CreatePurchaseHandler(
    StoreProductTypeId type) {
    // Checked before the ranges, so a type named here gets its own handler even if its value also
    // lies inside one of the spans below.
    switch (type) {
        case T::Vip:
        // A first purchase and an extension share one handler class here, whereas the VipV2 pair
        // below uses two.
        case T::Vip_Extend:
            return Create<VipPurchaseHandler>();
        case T::NoAds:
            return Create<NoAdsPurchaseHandler>();
        case T::VipV2_NoAds:
            return Create<VipV2NoAdsPurchaseHandler>();
        case T::VipV2_Extend:
            return Create<VipV2PurchaseHandler>();
        case T::TripleDamage:
            return Create<TripleDamagePurchaseHandler>();
        case T::ScavengersBoost:
            return Create<ScavengersBoostPurchaseHandler>();
        case T::IncreasedLoot:
            return Create<IncreasedLootPurchaseHandler>();
        case T::DailyResources3x:
            return Create<DailyResources3xPurchaseHandler>();
        case T::BattlepassWendrik:
            return Create<BattlepassWendrikPurchaseHandler>();
        case T::BattlepassPremium:
            return Create<BattlepassPremiumPurchaseHandler>();
        case T::DailyResources1x:
            return Create<DailyResources1xPurchaseHandler>();
        default:
            break;
    }
    // The remaining checks run in order and the first match decides, so overlapping ranges would
    // favour the earlier one.
    if (GrantsRewardPacks(type)) {
        return Create<GrantRewardPurchaseHandler>();
    }
    if (Within(type, T::Gems_01, T::Gems_06)) {
        return Create<GemsPurchaseHandler>();
    }
    if (Within(type, T::SkinsBattlepass_Outfit_01, T::SkinsBattlepass_Outfit_04)) {
        return Create<SkinsBattlepassPurchaseHandler>();
    }
    if (Within(type, T::PiggyBank_01, T::PiggyBank_04)) {
        return Create<PiggyBankPurchaseHandler>();
    }
    // PurchaseService::Initialize catches this exception type, logs the text and goes on to the
    // next product. A different type would escape its catch and stop the loop.
    throw std::invalid_argument("Add <b>" + EnumText(type) + "</b> to StoreFactory");
}

}  // namespace game
