/*
 * Implements the scripted fakes around the store and the rig that joins them to the real store and
 * offer services. Constructing the rig writes the test's products, loads the configs, fills the
 * container and resolves the facade; Initialize then starts the store, and Buy sends purchases
 * through it. The fakes are bound as instances, so what a test sets on a rig member is what the
 * services meet. Asynchronous work moves on when the task scheduler's continuations run, so the
 * rig drains them after each step.
 */
#include "tests/shop/store/StoreRig.h"

#include <algorithm>
#include <stdexcept>

#include "config/time/ResetGrid.h"
#include "economy/resources/IRewardService.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/offers/OfferFacade.h"
#include "shop/offers/OfferInfoService.h"
#include "shop/offers/OfferSaveService.h"
#include "shop/offers/OffersFactory.h"
#include "shop/offers/OffersTimeService.h"
#include "shop/store/PurchaseService.h"
#include "shop/store/StoreExtensionService.h"
#include "shop/store/StoreFactory.h"
#include "shop/store/StoreInfoService.h"
#include "shop/store/StoreResetService.h"
#include "shop/store/StoreSaveService.h"
#include "shop/store/StoreTimeService.h"

namespace game::store_test {

engine::Task<gamekit::Response<>> FakePlatform::RefreshAccount() {
    if (refreshFails) {
        co_return gamekit::Response<>(gamekit::KitError::Transport("no route to the backend"));
    }
    co_return gamekit::Response<>();
}

// Both strings are taken by value, so the coroutine keeps its own copies while it waits for
// `answer`.
engine::Task<PlatformPurchaseResult> FakePlatform::Purchase(std::string identifier,
                                                            std::string payload) {
    // Noted before any wait, so a test can see the request while the purchase is still open.
    asked.push_back(identifier);
    payloads.push_back(payload);
    // A held answer decides the whole result, and `status` is then ignored.
    if (answer) {
        co_return co_await answer->GetTask();
    }
    PlatformPurchaseResult result;
    result.status = status;
    if (status == PlatformPurchaseStatus::Validated) {
        // The number counts every request so far, declined ones included: a declined first
        // purchase and a validated second one give "tx-2".
        result.purchase = {identifier, "tx-" + std::to_string(asked.size()), payload};
    } else {
        result.error = "declined";
    }
    co_return result;
}

engine::Task<std::vector<ValidatedPurchase>> FakePlatform::ValidatedOpenPurchases() {
    // The list stays as the test set it: acknowledging a purchase records its transaction id but
    // does not take it out of here.
    co_return open;
}

std::optional<engine::BillingPrice> FakePlatform::Price(const std::string& identifier) const {
    const auto price = prices.find(identifier);
    if (price == prices.end()) {
        return std::nullopt;
    }
    return price->second;
}

engine::Task<gamekit::Response<gamekit::SessionPtr>> NoLogin::Restore(std::string,
                                                                      gamekit::SignInPrompt) {
    co_return gamekit::Response<gamekit::SessionPtr>(gamekit::KitError::Failure("no login"));
}

engine::Task<gamekit::Response<>> NoLogin::LogoutAsync(gamekit::SessionPtr) {
    co_return gamekit::Response<>();
}

engine::Task<gamekit::Response<gamekit::SessionPtr>> NoLogin::LoginAsync() {
    // Counted before the failure is returned, so tests can see that a login was tried although
    // none succeeds.
    ++logins;
    co_return gamekit::Response<gamekit::SessionPtr>(gamekit::KitError::Failure("no login"));
}

// The pointer leads into `banks`, so adding or removing a bank can invalidate it. With duplicate
// numbers the first bank is found, while RemovePiggyBank removes them all.
ZombieNestsPiggyBankData* FakePiggyBanks::GetPiggyBankByNumber(int number) {
    for (ZombieNestsPiggyBankData& bank : banks) {
        if (bank.number == number) {
            return &bank;
        }
    }
    return nullptr;
}

int FakePiggyBanks::GetMutagenAmount(int number) {
    const ZombieNestsPiggyBankData* bank = GetPiggyBankByNumber(number);
    // A bank with 40 collected and a bonus of 10 pays 50; an unknown number pays 0, without the
    // bonus.
    return bank != nullptr ? bank->collectedMutagen + bonus : 0;
}

void FakePiggyBanks::RemovePiggyBank(int number) {
    std::erase_if(banks,
                  [number](const ZombieNestsPiggyBankData& bank) { return bank.number == number; });
}

engine::TimeSpan GridClock::GetTimeUntilReset(int days, engine::DateTime relativeTo) {
    if (!anchor) {
        return {};
    }
    // A default-constructed time stands for the clock's current time.
    if (relativeTo == engine::DateTime{}) {
        relativeTo = now;
    }
    const std::int64_t at = relativeTo.ToUnixSeconds();
    // A time exactly on a boundary gives zero, not a whole period. From a Monday anchor, Tuesday
    // 09:00 leaves 54,000 seconds to the daily reset and 486,000 to the weekly one.
    const std::int64_t next = ResetGrid::BoundaryAtOrAfter(*anchor, days * 86'400LL, at);
    return engine::TimeSpan::FromSeconds(static_cast<double>(next - at));
}

bool GridClock::ResetTimeReached(std::int64_t lastResetTimestamp, int days) {
    // A stamp of 0 means that no reset has run yet, which is due at once whatever the grid says.
    return anchor && (lastResetTimestamp == 0 || ResetTimeReachedV2(lastResetTimestamp, days));
}

bool GridClock::ResetTimeReachedV2(std::int64_t lastResetTimestamp, int days) {
    // The comparison is strict: after a reset on Tuesday at 09:00 the next daily one is not due at
    // Wednesday 00:00:00 but one second later.
    return anchor && ResetGrid::FirstBoundaryAfter(*anchor, days * 86'400LL, lastResetTimestamp) <
                         now.ToUnixSeconds();
}

const MaterialResourceConfig* MaterialStock::Scrap(const std::string& key) {
    for (const MaterialResourceConfig* material : configs_.Database()->GetAllScrapResources()) {
        if (material->key == key) {
            return material;
        }
    }
    return nullptr;
}

const MaterialResourceConfig* MaterialStock::GetPreferredMaterial(
    const std::vector<std::string>* apartThese) {
    if (broken) {
        throw std::runtime_error("no stock today");
    }
    const auto leftOut = [apartThese](const std::string& key) {
        return apartThese != nullptr && std::ranges::find(*apartThese, key) != apartThese->end();
    };
    for (const std::string& key : preferred) {
        if (!leftOut(key)) {
            // The first key not left out decides, even when it names no scrap material; the result
            // is then null and later keys are not tried.
            return Scrap(key);
        }
    }
    const auto remaining = configs_.Database()->GetAllScrapResources(apartThese);
    return remaining.empty() ? nullptr : remaining.front();
}

const MaterialResourceConfig* MaterialStock::GetLeastOwnedMaterial(
    const std::vector<std::string>* apartThese) {
    // Any list, even an empty one, gives null; only a null pointer asks for the named material.
    return apartThese == nullptr ? Scrap(leastOwned) : nullptr;
}

std::shared_ptr<ShopSaveData> NotifyingShopManager::GetShopData() {
    return saves_.LoadData<ShopSaveData>();
}

ProductData::ProductData(const std::vector<ExtraProduct>& extra) {
    std::string names;
    std::string catalog;
    int index = 0;
    for (const auto& [address, json] : extra) {
        const std::string path = "configs/products/Test" + std::to_string(index) + ".json";
        Write(path, json);
        // The comma leads because the name follows the last entry already in the list; the catalog
        // entries below end with one because they go in front of the existing entries.
        names += ",\n        \"" + address + "\"";
        catalog += "\n  {\"address\": \"" + address + "\", \"guid\": \"00000000-0000-4000-8000-" +
                   std::string(11 - std::to_string(index).size(), '0') + std::to_string(index) +
                   "1\", \"type\": \"StoreProductConfig\", \"path\": \"" + path +
                   "\", \"labels\": [\"products\"]},";
        ++index;
    }
    if (!extra.empty()) {
        // After the shipped products, so the shipped ones stay first of their type.
        std::string collection = Read("configs/AssetCollectionConfig.json");
        // Finds the list's closing bracket by its line break and six spaces of indent, so it
        // depends on the file's layout. If either search finds nothing, the insert throws
        // std::out_of_range.
        const std::size_t list = collection.find("\n      ]", collection.find("\"config_iap\""));
        collection.insert(list, names);
        Write("configs/AssetCollectionConfig.json", collection);
        Edit("catalog.json", "[", "[" + catalog);
    }
}

// Members are built in the order of their declaration, not of this list. `data` must write its
// files before `configs` takes their root, and `store` must come after everything that Compose
// binds.
StoreRig::StoreRig(const std::vector<ExtraProduct>& extra)
    : data(extra), configs(data.Root()), inventory(configs.service), store(Compose()) {
    store.Purchaser().OnPurchased().Subscribe(
        [this](StoreProductTypeId product) { purchased.push_back(product); });
}

StoreRig::~StoreRig() {
    // Runs while the members still exist, so tasks left waiting are dropped before the fakes they
    // use are gone, and do not reach the next test.
    engine::TaskScheduler::Current().Reset();
}

StoreFacade& StoreRig::Compose() {
    configs.service.Load();
    container.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
    container.Bind<ISaveDataService>().To<test_support::FakeSaveDataService>().FromInstance(saves);
    container.Bind<ITimeService>().To<test_support::FakeTimeService>().FromInstance(time);
    container.Bind<IInventory>().To<test_support::StockInventory>().FromInstance(inventory);
    container.Bind<IRewardService>().To<test_support::RecordingRewards>().FromInstance(rewards);
    container.Bind<IZombieNestsCoreFacade>().To<FakeNests>().FromInstance(nests);
    container.Bind<IPremiumFacade>().To<test_support::SwitchedPremium>().FromInstance(premium);
    container.Bind<IBattlepassTierUnlock>().To<RecordingTiers>().FromInstance(tiers);
    container.Bind<IStorePlatformPurchaseService>().To<FakePlatform>().FromInstance(platform);
    container.Bind<UIManagerProvider>().FromInstance(uiManagerProvider);
    container.Bind<IGameStateMachine>().To<test_support::CountingStateMachine>().FromInstance(
        stateMachine);
    container.Bind<gamekit::IAuthService>().To<NoLogin>().FromInstance(auth);
    container.Bind<ILocalizationService>().To<test_support::FakeLocalization>().FromInstance(
        localization);
    container.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
    container.Bind<IUpdateService>().To<UpdateService>().FromInstance(updates);
    container.Bind<IShopManager>().To<NotifyingShopManager>().FromInstance(shopManager);
    // Bound as itself as well as by its interfaces, because the Resolve below asks for the
    // concrete type.
    container.BindInterfacesAndSelfTo<StoreFacade>();
    container.Bind<OfferFacade>();
    container.BindInterfacesTo<OffersTimeService>();
    container.BindInterfacesTo<OfferInfoService>();
    container.BindInterfacesTo<OfferSaveService>();
    container.BindInterfacesTo<OffersFactory>();
    container.BindInterfacesTo<StoreTimeService>();
    container.BindInterfacesTo<StoreResetService>();
    container.BindInterfacesTo<StoreSaveService>();
    container.BindInterfacesTo<StoreExtensionService>();
    container.BindInterfacesTo<StoreInfoService>();
    container.BindInterfacesTo<PurchaseService>();
    container.BindInterfacesTo<StoreFactory>();
    container.Build();
    return container.Resolve<StoreFacade>();
}

void StoreRig::Initialize() {
    auto task = store.InitializeAsync();
    Drain();
    // Read only after the drain, which gives the start-up the chance to finish.
    task.Result();
    scenes.finished.Raise();
    Drain();
}

std::vector<PurchaseResult> StoreRig::Buy(StoreProductTypeId product, int times) {
    std::vector<PurchaseResult> heard;
    for (int i = 0; i < times; ++i) {
        // The callback writes to a local vector, so the purchase must end within the drain below;
        // a test that holds the platform's `answer` needs its own callback. A flow that ends
        // without calling back leaves fewer results than `times`.
        store.Purchase(product, [&heard](PurchaseResult result) { heard.push_back(result); });
        Drain();
    }
    return heard;
}

ShopSaveData& StoreRig::Shop() {
    // The same record the services load, so tests can both read and prepare the store's state. The
    // reference relies on the save service keeping the record alive.
    return *saves.LoadData<ShopSaveData>();
}

}  // namespace game::store_test
