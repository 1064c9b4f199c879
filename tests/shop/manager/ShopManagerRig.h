#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/DiContainer.h"
#include "foundation/contracts/liveops/IChallengesFacade.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/shop/ISoftPurchaseService.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "items/equipment/EquipmentFactory.h"
#include "persistence/records/ShopRequests.h"
#include "persistence/records/ShopSaveData.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeTimeService.h"
#include "support/PremiumReads.h"
#include "support/QuietWatchedAds.h"
#include "support/StockInventory.h"
#include "tests/config/ConfigTestSupport.h"

namespace game::shop_manager_test {

// VIP as the test sets it: rewards without an ad while `rewardForFree`.
class FakePremium final : public test_support::PremiumReads {
public:
    void RefreshBanner() override {}
    bool IsVipActive() override { return rewardForFree; }
    bool CanGetRewardForFree() override { return rewardForFree; }
    bool CanSkipTimeForFree() override { return false; }
    engine::Event<>& OnVipPurchased() override { return vipPurchased; }
    engine::Event<> vipPurchased;
    bool rewardForFree = false;
};

// The challenge counters as the crates raise them, in order.
class RecordingChallenges final : public IChallengesFacade {
public:
    void IncreaseTrigger(ChallengeTrigger trigger, int amount) override {
        raised.emplace_back(trigger, amount);
    }
    std::vector<std::pair<ChallengeTrigger, int>> raised;
};

// The real equipment maker, refusing every piece while `refuses`.
class SwitchedEquipmentFactory final : public IEquipmentFactory {
public:
    explicit SwitchedEquipmentFactory(IConfigsService& configs) : real_(configs) {}
    std::optional<Equipment> CreateEquipment(const std::string& configId,
                                             const QualityGrade& quality, int upgradeLevel,
                                             const std::optional<std::string>& id) override {
        if (refuses) {
            return std::nullopt;
        }
        return real_.CreateEquipment(configId, quality, upgradeLevel, id);
    }
    std::optional<Equipment> CreateEquipmentByTargetCP(const std::string& itemConfigId,
                                                       int targetCP) override {
        return real_.CreateEquipmentByTargetCP(itemConfigId, targetCP);
    }
    bool refuses = false;

private:
    EquipmentFactory real_;
};

// Rewarded ads that end when the test says: each showing waits for Finish.
class ScriptedAds final : public test_support::QuietWatchedAds {
public:
    void ShowRewarded(const std::string& placement, std::function<void(bool)> done) override {
        placements.push_back(placement);
        pending = std::move(done);
    }
    void Finish(bool watched) {
        auto done = std::move(pending);
        pending = nullptr;
        done(watched);
    }
    std::vector<std::string> placements;
    std::function<void(bool)> pending;
};

// The shop manager's child container as the game composes it, over the shipped resources,
// with the stock, clock, saves, VIP and ads faked. What the purchase event and the result
// callback hear is written to `heard` in order ("event" / "result <n>").
class ShopManagerRig {
public:
    ShopManagerRig();

    void Buy(const ShopPurchase& purchase, const std::string& guid);
    int Amount(const std::string& key) { return inventory.Amount(key); }
    void SetAmount(const std::string& key, int amount);
    ShopSaveData& Shop() { return *saves.LoadData<ShopSaveData>(); }
    ISoftPurchaseService& Purchasing() { return shop.Purchasing(); }

    config_test::ServiceRig configs;
    test_support::FakeSaveDataService saves;
    test_support::FakeTimeService time;
    test_support::StockInventory inventory;
    FakePremium premium;
    ScriptedAds ads;
    RecordingChallenges challenges;
    SwitchedEquipmentFactory equipment{configs.service};
    MapTypeProvider maps;
    engine::DiContainer container;
    IShopManager& shop;
    std::vector<std::string> heard;
    std::vector<ShopPurchase> purchased;

private:
    IShopManager& Compose();
};

}  // namespace game::shop_manager_test
