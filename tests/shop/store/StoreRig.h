#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/TaskScheduler.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/frame/UpdateService.h"
#include "liveops/battlepass/IBattlepassTierUnlock.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/core/IZombieNestsPiggyBankService.h"
#include "persistence/backend/GameKitServices.h"
#include "persistence/records/ZombieNestsData.h"
#include "shop/store/IStorePlatformPurchaseService.h"
#include "shop/store/StoreFacade.h"
#include "support/CountingStateMachine.h"
#include "support/FakeLocalization.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeSceneService.h"
#include "support/FakeTimeService.h"
#include "support/RecordingPaidDialogs.h"
#include "support/RecordingRewards.h"
#include "support/ShopManagerDouble.h"
#include "support/StockInventory.h"
#include "tests/config/ConfigTestSupport.h"

namespace game::store_test {

// Billing and the backend's check, as the test scripts them: every purchase ends with
// `status`, or waits for `answer` when the test holds one.
class FakePlatform final : public IStorePlatformPurchaseService {
public:
    engine::Task<gamekit::Response<>> RefreshAccount() override;
    engine::Task<PlatformPurchaseResult> Purchase(std::string identifier,
                                                  std::string payload) override;
    void Acknowledge(const ValidatedPurchase& purchase) override {
        acknowledged.push_back(purchase.transactionId);
    }
    engine::Task<std::vector<ValidatedPurchase>> ValidatedOpenPurchases() override;
    std::optional<engine::BillingPrice> Price(const std::string& identifier) const override;

    bool refreshFails = false;
    PlatformPurchaseStatus status = PlatformPurchaseStatus::Validated;
    std::optional<engine::TaskCompletionSource<PlatformPurchaseResult>> answer;
    std::vector<std::string> asked;
    std::vector<std::string> payloads;
    std::vector<std::string> acknowledged;
    std::vector<ValidatedPurchase> open;
    std::map<std::string, engine::BillingPrice> prices;
};

class NoLogin final : public gamekit::IAuthService {
public:
    engine::Task<gamekit::Response<gamekit::SessionPtr>> Restore(std::string,
                                                                 gamekit::SignInPrompt) override;
    engine::Task<gamekit::Response<>> LogoutAsync(gamekit::SessionPtr) override;
    engine::Task<gamekit::Response<gamekit::SessionPtr>> LoginAsync() override;
    int logins = 0;
};

// The banks the test sets; a bank pays out its collected mutagen plus `bonus`.
class FakePiggyBanks final : public IZombieNestsPiggyBankService {
public:
    void StoreMutagenToPiggyBank(int) override {}
    std::vector<ZombieNestsPiggyBankData>& GetPiggyBanks() override { return banks; }
    ZombieNestsPiggyBankData* GetPiggyBankByNumber(int number) override;
    bool TryStartLimitedOffer(int) override { return false; }
    int GetCapacity(int) override { return 0; }
    int GetMutagenAmount(int number) override;
    int CalculateBonusMutagenAmount(int) override { return bonus; }
    engine::TimeSpan GetLimitedOfferTimeLeft(int) override { return {}; }
    int GetLastNotFilledPiggyBankIndex() override { return 0; }
    void MarkPiggyBankAsSeen(int) override {}
    ZombieNestsPiggyBankData* GetPiggyBankByIndex(int) override { return nullptr; }
    void Initialize() override {}
    std::shared_ptr<const StoreProductConfig> GetPiggyBankStoreProductConfig(int) override {
        return nullptr;
    }
    bool CanBePurchased(int) override { return true; }
    ZombieNestsPiggyBankData* SelectedPiggyBank() override {
        return GetPiggyBankByNumber(selected);
    }
    void SelectPiggyBank(int number) override { selected = number; }
    void RemovePiggyBank(int number) override;
    bool IsAnyPiggyBankFull() override { return false; }
    bool IsLimitedOfferStarted(int) override { return false; }
    bool IsNotificationActive() override { return false; }
    int GetTotalMutagen() override { return 0; }
    void SetPurchaseInProgressNumber(int number) override { inProgress = number; }
    void ClearPurchaseInProgressNumber() override { inProgress = 0; }
    int GetPurchaseInProgressNumber() override { return inProgress; }
    int GetFullPiggyBanksAmount() override { return 0; }

    std::vector<ZombieNestsPiggyBankData> banks;
    int selected = 0;
    int inProgress = 0;
    int bonus = 0;
};

// The pass's tiers as the store's grant handlers reach them: each unlock in order.
class RecordingTiers final : public IBattlepassTierUnlock {
public:
    void UnlockTier(BattlepassType type) override { unlocked.push_back(type); }
    std::vector<BattlepassType> unlocked;
};

// The nests as far as the store reaches them: their piggy banks.
class FakeNests final : public IZombieNestsCoreFacade {
public:
    IZombieNestsGlobalProgressService& GlobalProgress() override { throw Missing(); }
    IZombieNestsSaveService& Saves() override { throw Missing(); }
    IZombieNestsCalculator& Calculator() override { throw Missing(); }
    IZombieNestsLevels& Levels() override { throw Missing(); }
    IZombieNestsPiggyBankService& PiggyBank() override { return piggyBanks; }
    IZombieNestsGasMasksService& GasMasks() override { throw Missing(); }
    IZombieNestsAnalyticsService& Analytics() override { throw Missing(); }
    void StartZombieNest(int, bool, int) override {}
    void FinishZombieNest() override {}
    void ContinueZombieNest() override {}
    void FailZombieNest() override {}
    void AbandonZombieNest() override {}

    FakePiggyBanks piggyBanks;

private:
    static std::logic_error Missing() { return std::logic_error("only piggy banks here"); }
};

// The clock keeps the game's reset grid from `anchor` once a test sets one; until then no
// reset is ever due and no reset time runs.
class GridClock final : public test_support::FakeTimeService {
public:
    engine::TimeSpan GetTimeUntilReset(int days, engine::DateTime relativeTo) override;
    bool ResetTimeReached(std::int64_t lastResetTimestamp, int days) override;
    bool DailyResetTimeReached(std::int64_t lastResetTimestamp) override {
        return ResetTimeReachedV2(lastResetTimestamp, 1);
    }
    bool WeeklyResetTimeReached(std::int64_t lastResetTimestamp) override {
        return ResetTimeReachedV2(lastResetTimestamp, 7);
    }
    bool ResetTimeReachedV2(std::int64_t lastResetTimestamp, int days) override;

    std::optional<std::int64_t> anchor;
};

// The stock's scrap materials: the preferred one is the first of `preferred` not left out
// (else the first scrap material not left out), the least owned the one the test names
// (none once some are left out).
class MaterialStock final : public test_support::StockInventory {
public:
    explicit MaterialStock(ConfigsService& configs) : StockInventory(configs), configs_(configs) {}
    const MaterialResourceConfig* GetPreferredMaterial(
        const std::vector<std::string>* apartThese) override;
    const MaterialResourceConfig* GetLeastOwnedMaterial(
        const std::vector<std::string>* apartThese) override;

    std::vector<std::string> preferred;
    std::string leastOwned;
    // Then asking for a preferred material throws.
    bool broken = false;

private:
    const MaterialResourceConfig* Scrap(const std::string& key);
    ConfigsService& configs_;
};

// The shop manager as far as the resets reach it: the groups' viewed flags, as last set.
class NotifyingShopManager final : public test_support::ShopManagerDouble {
public:
    explicit NotifyingShopManager(ISaveDataService& saves) : saves_(saves) {}
    std::shared_ptr<ShopSaveData> GetShopData() override;
    bool IsShopAvailable() override { return true; }
    void SetGroupNotificationViewed(ShopGroupType type, bool isViewed) override {
        viewed[type] = isViewed;
    }

    std::map<ShopGroupType, bool> viewed;

private:
    ISaveDataService& saves_;
};

// A product record the test adds to the shipped ones: its address and its JSON.
using ExtraProduct = std::pair<std::string, std::string>;

// The shipped data with the test's products added to the store's list.
class ProductData : public config_test::DataCopy {
public:
    explicit ProductData(const std::vector<ExtraProduct>& extra);
};

// The store's own services over the shipped products (and the test's extra ones), with the
// game around it faked; the offers are the real services over the shipped offer records. The
// clock knows the server time unless the test says otherwise.
class StoreRig {
public:
    explicit StoreRig(const std::vector<ExtraProduct>& extra = {});
    ~StoreRig();

    // Purchases through the facade and lets the flow run; the results heard, in order.
    std::vector<PurchaseResult> Buy(StoreProductTypeId product, int times = 1);
    void Drain() { engine::TaskScheduler::Current().RunContinuations(); }
    // The store's start-up, then the first scene after the boot.
    void Initialize();
    ShopSaveData& Shop();
    int Gems() { return inventory.Amount("currency_gems"); }

    ProductData data;
    config_test::ServiceRig configs;
    test_support::FakeSaveDataService saves;
    GridClock time;
    MaterialStock inventory;
    test_support::RecordingRewards rewards;
    test_support::SwitchedPremium premium;
    RecordingTiers tiers;
    FakeNests nests;
    FakePlatform platform;
    UIManagerProvider uiManagerProvider;
    test_support::CountingStateMachine stateMachine;
    NoLogin auth;
    test_support::FakeLocalization localization;
    test_support::FakeSceneService scenes;
    UpdateService updates{{}};
    NotifyingShopManager shopManager{saves};
    engine::DiContainer container;
    StoreFacade& store;
    std::vector<StoreProductTypeId> purchased;

private:
    StoreFacade& Compose();
};

}  // namespace game::store_test
