/*
 * Declares the holder of a nest run's gains. It owns one inventory tracker, hands it out by
 * reference and takes its other answers from it, so tracker and service share one set of totals.
 */
#pragma once

#include <memory>

#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "expeditions/run/IResourceHandleService.h"
#include "foundation/contracts/items/IInventoryCollectingTracker.h"

namespace game {

class IConfigsService;
class IZombieNestsCoreFacade;

// What the player gains in the nest scene, tracked from construction until disposal, for the
// run's result.
class ZombieNestsResourceHandleService final : public IResourceHandleService,
                                               public engine::IDisposable {
public:
    using Deps =
        engine::Deps<IInventoryCollectingTrackerFactory, IZombieNestsCoreFacade, IConfigsService>;
    using Contracts = engine::Contracts<IResourceHandleService, engine::IDisposable>;

    ZombieNestsResourceHandleService(IInventoryCollectingTrackerFactory& trackerFactory,
                                     IZombieNestsCoreFacade& coreFacade,
                                     IConfigsService& configsService);

    IInventoryCollectingTracker& InventoryCollectingTracker() override { return *tracker_; }
    const std::vector<Equipment>& GetCollectedEquipment() override;
    CollectedAmounts GetCollectedResources() override;
    CollectedAmounts GetCollectedGatherableResources() override;

    void Dispose() override;

private:
    // Borrowed and read when the gatherable totals are asked for, so it must outlive this service.
    IConfigsService& configsService_;
    // Destroyed with the service; a reference got from InventoryCollectingTracker() must not be
    // used after that.
    std::unique_ptr<IInventoryCollectingTracker> tracker_;
};

}  // namespace game
