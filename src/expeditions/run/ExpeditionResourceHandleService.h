/*
 * Joins two roles over one tracker: reporting the run's gains and switching and paying its loot
 * bonus. Both read the same tracked totals, so amounts shown with the bonus and the extra paid
 * come from one calculation.
 */
#pragma once

#include <memory>

#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "expeditions/run/IResourceHandleService.h"
#include "expeditions/run/IResourceMultiplierService.h"

namespace game {

class IConfigsService;
class IInventory;
class IInventoryCollectingTrackerFactory;
class IPremiumFacade;
class ISaveDataService;
class IShopManager;

// What the player collects in the expedition scene, tracked from construction until disposal,
// and the loot bonus paid when the player leaves.
class ExpeditionResourceHandleService final : public IResourceHandleService,
                                              public IResourceMultiplierService,
                                              public engine::IDisposable {
public:
    using Deps = engine::Deps<IInventory, IShopManager, IConfigsService, IPremiumFacade,
                              IInventoryCollectingTrackerFactory, ISaveDataService>;
    using Contracts =
        engine::Contracts<IResourceHandleService, IResourceMultiplierService, engine::IDisposable>;

    ExpeditionResourceHandleService(IInventory& inventory, IShopManager& shopManager,
                                    IConfigsService& configsService, IPremiumFacade& premiumFacade,
                                    IInventoryCollectingTrackerFactory& trackerFactory,
                                    ISaveDataService& saveDataService);

    // The tracker belongs to this service, so the reference must not be kept beyond the service's
    // life.
    IInventoryCollectingTracker& InventoryCollectingTracker() override { return *tracker_; }
    const std::vector<Equipment>& GetCollectedEquipment() override;
    CollectedAmounts GetCollectedResources() override;
    CollectedAmounts GetCollectedGatherableResources() override;

    bool LootMultiplierActive() override;
    void SetLootMultiplierActive(bool active) override { lootMultiplierActive_ = active; }
    void CollectMultipliedResources() override;

    // Ends the tracking but keeps the tracker object, which is destroyed with the service.
    void Dispose() override;

private:
    IInventory& inventory_;
    IShopManager& shopManager_;
    IConfigsService& configsService_;
    IPremiumFacade& premiumFacade_;
    // Created with a strategy that holds a reference to the save data service, so that service
    // must outlive the tracker.
    std::unique_ptr<IInventoryCollectingTracker> tracker_;
    // One of three ways to turn the bonus on, beside the shop product and VIP; cleared after the
    // payment.
    bool lootMultiplierActive_ = false;
    // Never set back to false, so each instance pays the bonus at most once and a new run needs a
    // new instance.
    bool bonusPaid_ = false;
};

}  // namespace game
