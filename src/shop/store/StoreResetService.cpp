/*
 * Runs the store's daily and weekly resets from a check made on each tick. The constructor
 * registers for ticks, Initialize builds the actions and makes the first check, and Dispose ends
 * the ticks. Each check compares the times in the shop record with the time service and hands a
 * due period to RunReset.
 */
#include "shop/store/StoreResetService.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/di/TypeName.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/frame/IUpdateService.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/offers/OfferFacade.h"
#include "shop/store/StoreFactory.h"
#include "shop/store/resets/DailyDealsResetAction.h"
#include "shop/store/resets/PurchaseCountResetActions.h"

namespace game {

StoreResetService::StoreResetService(IStoreFactory& factory, ISaveDataService& saves,
                                     ITimeService& time, IUpdateService& updates)
    : factory_(factory), saves_(saves), time_(time), updates_(updates) {
    updates_.Add(this);
    registered_ = true;
}

StoreResetService::~StoreResetService() = default;

// The destructor does not unregister, so this must run before the object goes away. The flag makes
// a second call harmless.
void StoreResetService::Dispose() {
    if (registered_) {
        updates_.Remove(this);
        registered_ = false;
    }
}

template <typename T>
void StoreResetService::AddAction(StoreResetType type) {
    actions_.emplace_back(factory_.Create<T>(), type);
}

void StoreResetService::Initialize() {
    // A second pass would add each action again, and every reset step would then run twice.
    if (initialized_) {
        return;
    }
    AddAction<BossTokenResetAction>(StoreResetType::Daily);
    AddAction<DailyDealsResetAction>(StoreResetType::Daily);
    AddAction<DailyResources1xResetAction>(StoreResetType::Daily);
    AddAction<EnhancerResetAction>(StoreResetType::Weekly);
    AddAction<WeeklyDealsResetAction>(StoreResetType::Weekly);
    // Must be set before the check below, which returns at once while it is false.
    initialized_ = true;
    TryResetActions();
}

void StoreResetService::Tick() {
    TryResetActions();
}

void StoreResetService::TryResetActions() {
    if (!initialized_) {
        return;
    }
    // Both periods can be due in one check; the daily reset then finishes, event included, before
    // the weekly one is looked at.
    if (time_.DailyResetTimeReached(saves_.LoadData<ShopSaveData>()->lastDailyShopResetTime)) {
        RunReset(StoreResetType::Daily, &ShopSaveData::lastDailyShopResetTime, onDailyReset_);
    }
    if (time_.WeeklyResetTimeReached(saves_.LoadData<ShopSaveData>()->lastWeeklyShopResetTime)) {
        RunReset(StoreResetType::Weekly, &ShopSaveData::lastWeeklyShopResetTime, onWeeklyReset_);
    }
}

// The member pointer selects which time in the record is written, so one routine serves both
// periods without touching the other's time.
void StoreResetService::RunReset(StoreResetType type, std::int64_t ShopSaveData::*lastReset,
                                 engine::Event<>& done) {
    // The time goes first, so a failing step cannot make the reset run again every frame.
    const std::shared_ptr<ShopSaveData> shop = saves_.LoadData<ShopSaveData>();
    (*shop).*lastReset = time_.Now().ToUnixSeconds();
    saves_.SaveData(shop);
    for (const auto& [action, actionType] : actions_) {
        if (actionType != type) {
            continue;
        }
        // One failing step must not cost the others their reset.
        try {
            action->Reset();
        } catch (const std::exception& error) {
            engine::log::Error("Store reset step " + engine::ShortTypeNameOf(*action) +
                               " failed: " + error.what());
        }
    }
    // Raised even when a step failed and was logged, so listeners still hear of the reset.
    done.Raise();
}

}  // namespace game
