#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/records/FeatureUnlockConfig.h"
#include "engine/di/DiContainer.h"
#include "foundation/contracts/liveops/IBannerState.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/liveops/IPremiumTimeService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersOffersService.h"
#include "support/FakeShopManager.h"
#include "support/StockInventory.h"
#include "support/ToolLevelStub.h"
#include "tests/shop/offers/OffersRig.h"

namespace game::offers_test {

// A harvest tool standing at the level the test gives.
class ToolAtLevel final : public test_support::ToolLevelStub {
public:
    int GetToolLevel() override { return level; }
    bool IsMaxLevel() override { return false; }
    int level = 1;
};

// The shipped resources' stock, of which only the keys the test names can be gathered.
class GatheringInventory final : public test_support::StockInventory {
public:
    using StockInventory::StockInventory;
    bool CanBeGathered(const std::string& key) override { return gatherable.contains(key); }
    void Hold(const std::string& key, int amount) { GetResource(key)->SetCount(amount); }
    std::set<std::string> gatherable;
};

// The scavengers as the boost offer reads them: only whether the boost is owned.
class BoostScavengers final : public IScavengersFacade, public IScavengersOffersService {
public:
    IScavengersUpgradesService& Upgrades() override { throw Unused(); }
    IScavengersLootService& Loot() override { throw Unused(); }
    IScavengersBalanceCalculator& Calculator() override { throw Unused(); }
    IScavengersIdleLootService& IdleLoot() override { throw Unused(); }
    const ScavengersBalance& Balance() override { throw Unused(); }
    IScavengersStateService& State() override { throw Unused(); }
    IScavengersOffersService& Offers() override { return *this; }
    bool IsBoostPurchased() override { return boostPurchased; }
    bool boostPurchased = false;

private:
    static std::logic_error Unused() { return std::logic_error("not read by the offers"); }
};

class FeatureSwitch final : public IFeatureUnlocks {
public:
    bool IsUnlocked(FeatureTypeId feature) const override { return unlocked.contains(feature); }
    std::set<FeatureTypeId> unlocked;
};

// The premium state the test sets: no ads and the VIP time left (negative once run out).
class PremiumState final : public IPremiumFacade, public IPremiumTimeService, public IBannerState {
public:
    bool IsVipActive() override { return vipSeconds > 0.0; }
    bool IsNoAdsActive() override { return noAds; }
    IPremiumTimeService& Time() override { return *this; }
    engine::TimeSpan GetVipTimeLeft() override { return engine::TimeSpan::FromSeconds(vipSeconds); }
    void RefreshBanner() override {}
    engine::Event<>& OnVipPurchased() override { return vipPurchased; }
    void AddVipTime(int seconds) override { vipSeconds += seconds; }
    void SetNoAds() override { noAds = true; }
    bool CanSkipTimeForFree() override { return IsVipActive(); }
    bool CanGetRewardForFree() override { return rewardsFree; }
    bool IsBannerEnabled() const override { return !noAds; }
    engine::Event<>& OnNoAdsPurchased() override { return noAdsPurchased; }

    bool noAds = false;
    double vipSeconds = 0.0;
    bool rewardsFree = false;  // the first VIP generation's free rewards
    engine::Event<> vipPurchased;
    engine::Event<> noAdsPurchased;
};

// The offer services with every service the feature offers read, bindable in a container.
class FeatureOffersRig : public OffersRig {
public:
    FeatureOffersRig(const std::vector<ExtraRecord>& products,
                     const std::vector<ExtraRecord>& offers)
        : OffersRig(products, offers), inventory(configs.service) {}

    // Binds what the factory's kinds receive.
    void Bind(engine::DiContainer& container);

    GatheringInventory inventory;
    ToolAtLevel tool;
    BoostScavengers scavengers;
    FeatureSwitch unlocks;
    UIManagerProvider uiProvider;
    test_support::FakeShopManager shop;
    PremiumState premium;
};

}  // namespace game::offers_test
