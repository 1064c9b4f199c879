/*
 * Follows game events to the challenge triggers they count for. Tests raise events on the doubles
 * of the inventory, tool, store and shop; the handlers made by the factory pass a trigger and an
 * amount to the facade, which records them. Comparing the whole record checks order, sign and
 * amount, and also that nothing else was counted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "config/IConfigsService.h"
#include "engine/di/DiContainer.h"
#include "foundation/contracts/liveops/IChallengesFacade.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "liveops/challenges/ChallengeFactory.h"
#include "liveops/challenges/handlers/ChallengeProductPurchasedHandler.h"
#include "liveops/challenges/handlers/ChallengeSoftPurchasedHandler.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ShopRequests.h"
#include "support/FakeInventory.h"
#include "support/FakeStore.h"
#include "support/ShopManagerDouble.h"
#include "support/ToolLevelStub.h"
#include "tests/config/ConfigTestSupport.h"

namespace game::liveops_test {
namespace {

using Counted = std::vector<std::pair<ChallengeTrigger, int>>;

// Keeps the calls in order and does not add them up, so two triggers of one stay distinct from one
// trigger of two.
class CountedTriggers final : public IChallengesFacade {
public:
    void IncreaseTrigger(ChallengeTrigger trigger, int amount) override {
        counted.emplace_back(trigger, amount);
    }
    Counted counted;
};

// The level never changes, so a counted upgrade can come from the event alone and not from
// comparing levels.
class Tool final : public test_support::ToolLevelStub {
public:
    int GetToolLevel() override { return 1; }
    bool IsMaxLevel() override { return false; }
};

class Shop final : public test_support::ShopManagerDouble {
public:
    std::shared_ptr<ShopSaveData> GetShopData() override { return nullptr; }
    void SetGroupNotificationViewed(ShopGroupType, bool) override {}
    bool IsShopAvailable() override { return true; }
};

// Lets a test switch on the state in which the stock is being refilled, when resource events are
// no real gains or losses.
class RebuildingInventory final : public test_support::FakeInventory {
public:
    bool InitializingResources() const override { return initializing; }
    bool initializing = false;
};

// The five handlers made by the factory from a container holding the doubles; the products
// are the shipped ones with the triple-damage boost paid by an ad and the increased loot in
// coins.
class ChallengeHandlers : public ::testing::Test {
protected:
    ChallengeHandlers() {
        // The edits must come before the rig is built and loaded from the copied data. That is why
        // configs is optional and filled in the constructor body.
        data.Edit("configs/products/ProductTripleDamage.json", "\"type\": 5,",
                  "\"type\": 5, \"paymentTypeId\": 1,");
        data.Edit("configs/products/ProductIncreasedLoot.json", "\"type\": 7,",
                  "\"type\": 7, \"paymentTypeId\": 2,");
        configs.emplace(data.Root());
        configs->service.Load();
        container.Bind<IChallengesFacade>().To<CountedTriggers>().FromInstance(facade);
        container.Bind<IInventory>().To<RebuildingInventory>().FromInstance(inventory);
        container.Bind<IHarvestToolUpgrade>().To<Tool>().FromInstance(tool);
        container.Bind<IStoreFacade>().To<test_support::FakeStore>().FromInstance(store);
        container.Bind<IShopManager>().To<Shop>().FromInstance(shop);
        container.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs->service);
        container.Build();
        // The factory comes after Build, because its handlers are made through the container and
        // need the bindings in place.
        factory.emplace(provider);
    }

    void Gain(const std::string& key, int amount) {
        // The resource itself holds zero and the amount travels as the event's second argument, so
        // a handler that read the resource's own count would fail the tests.
        Resource resource(key, 0);
        inventory.added.Raise(resource, amount);
    }
    // The change is passed on with its sign: losing 30 gems is -30 and is counted as -30.
    void Lose(const std::string& key, int change) {
        Resource resource(key, 0);
        inventory.removed.Raise(resource, change);
    }
    void SoftPurchase(PaymentTypeId type) {
        ShopPurchase purchase;
        purchase.typeId = type;
        shop.Purchasing().OnPurchase().Raise(purchase);
    }

    config_test::DataCopy data;
    std::optional<config_test::ServiceRig> configs;
    CountedTriggers facade;
    RebuildingInventory inventory;
    Tool tool;
    test_support::FakeStore store;
    Shop shop;
    engine::DiContainer container;
    InstantiatorProvider provider{container.Instantiator()};
    // Last of the members, so it is destroyed first, while the container and the doubles still
    // exist.
    std::optional<ChallengeFactory> factory;
};

TEST_F(ChallengeHandlers, ResourceChangesCountByKeyAndNotWhileTheStockIsRebuilt) {
    inventory.initializing = true;
    Gain("currency_coins", 50);
    Lose("currency_gems", -30);
    EXPECT_TRUE(facade.counted.empty());
    inventory.initializing = false;
    // Eight events make five triggers. Gas counts when it is used but not when it is gained, and
    // Wood counts in neither direction.
    Gain("currency_coins", 50);
    Gain("currency_gems", 7);
    Gain("Gas", 4);
    Gain("Wood", 9);
    Lose("currency_gems", -30);
    Lose("currency_coins", -12);
    Lose("Gas", -3);
    Lose("Wood", -2);
    EXPECT_EQ(facade.counted, (Counted{{ChallengeTrigger::Gain_Soft_Currency, 50},
                                       {ChallengeTrigger::Gain_Hard_Currency, 7},
                                       {ChallengeTrigger::Spend_Hard_Currency, -30},
                                       {ChallengeTrigger::Spend_Soft_Currency, -12},
                                       {ChallengeTrigger::Use_Fuel, -3}}));
}

TEST_F(ChallengeHandlers, EveryToolLevelChangeCountsOne) {
    tool.toolLevelUpdated.Raise();
    tool.toolLevelUpdated.Raise();
    EXPECT_EQ(facade.counted, (Counted{{ChallengeTrigger::Crondel_Tool_Upgrade, 1},
                                       {ChallengeTrigger::Crondel_Tool_Upgrade, 1}}));
}

TEST_F(ChallengeHandlers, StoreProductsCountByHowTheyWerePaid) {
    struct Case {
        StoreProductTypeId product;
        Counted counted;
    };
    // Cash counts as a purchase and an ad as a watched ad, each by one. A product paid in coins
    // counts nothing, and neither does an id without a configuration.
    const std::vector<Case> cases{
        {static_cast<StoreProductTypeId>(54), {{ChallengeTrigger::Purchase_IAP, 1}}},  // gems, cash
        {static_cast<StoreProductTypeId>(5), {{ChallengeTrigger::Watch_Ad, 1}}},       // by ad
        {static_cast<StoreProductTypeId>(7), {}},                                      // coins
        {static_cast<StoreProductTypeId>(9999), {}},  // no configuration
    };
    for (const Case& c : cases) {
        // The handlers and the facade live through the loop, so the earlier case's triggers have
        // to be dropped first.
        facade.counted.clear();
        store.purchased.Raise(c.product);
        EXPECT_EQ(facade.counted, c.counted) << static_cast<int>(c.product);
    }
}

TEST_F(ChallengeHandlers, OnlySoftPurchasesPaidByAnAdCount) {
    // RewardAdVip is listed here on purpose: despite its name it does not count as a watched ad.
    for (const PaymentTypeId type : {PaymentTypeId::RewardAdVip, PaymentTypeId::SoftCurrency,
                                     PaymentTypeId::HardCurrency, PaymentTypeId::Free}) {
        SoftPurchase(type);
    }
    EXPECT_TRUE(facade.counted.empty());
    SoftPurchase(PaymentTypeId::RewardAd);
    EXPECT_EQ(facade.counted, (Counted{{ChallengeTrigger::Watch_Ad, 1}}));
}

TEST_F(ChallengeHandlers, DisposalEndsOnlyThePurchaseHandlers) {
    const auto& handlers = factory->Handlers();
    // The position in the list is part of the check: moving a handler in the factory makes these
    // casts return null, even if the counting still works.
    EXPECT_NE(dynamic_cast<ChallengeProductPurchasedHandler*>(handlers[3].get()), nullptr);
    EXPECT_NE(dynamic_cast<ChallengeSoftPurchasedHandler*>(handlers[4].get()), nullptr);
    factory->Dispose();
    // The first two events would each count one trigger before disposal, and now count none. The
    // gain and the tool update after them still go through, so their handlers must not depend on
    // Dispose to stop.
    store.purchased.Raise(static_cast<StoreProductTypeId>(54));
    SoftPurchase(PaymentTypeId::RewardAd);
    Gain("currency_coins", 5);
    tool.toolLevelUpdated.Raise();
    EXPECT_EQ(facade.counted, (Counted{{ChallengeTrigger::Gain_Soft_Currency, 5},
                                       {ChallengeTrigger::Crondel_Tool_Upgrade, 1}}));
}

}  // namespace
}  // namespace game::liveops_test
