/*
 * Declares the service that feeds tracked gains into the saved race score; its counters live only
 * in memory, while the score itself sits in the save data.
 */
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "liveops/race/IRaceEventPlayerService.h"

namespace game {

class IInventoryCollectingTracker;
class IInventoryCollectingTrackerFactory;
class IRaceEventProgressService;
class IRaceEventSaveDataService;
class ITimeService;

// Adds the race's counted gains to the saved score while the joined race runs. The tracker's
// totals only grow, so a clear moves the baseline instead.
class RaceEventPlayerService final : public IRaceEventPlayerService, public engine::ITickable {
public:
    using Deps = engine::Deps<IInventoryCollectingTrackerFactory, ITimeService,
                              IRaceEventProgressService, IRaceEventSaveDataService>;
    using Contracts = engine::Contracts<IRaceEventPlayerService, engine::ITickable>;

    RaceEventPlayerService(IInventoryCollectingTrackerFactory& trackers, ITimeService& time,
                           IRaceEventProgressService& progress, IRaceEventSaveDataService& saves);
    // Defined in the .cpp because the tracker is only forward declared here, and unique_ptr needs
    // the full type to delete it.
    ~RaceEventPlayerService() override;
    // The connection callback captures this, so a copy would leave it pointing at the source
    // object.
    RaceEventPlayerService(const RaceEventPlayerService&) = delete;
    RaceEventPlayerService& operator=(const RaceEventPlayerService&) = delete;

    void Initialize() override;
    void Dispose() override;
    void Tick() override;
    void StartResourceTracking() override;
    void FinishResourceTracking() override;
    void ClearResourceTracking() override;
    int GetTotalResourcesAmount() const override;

private:
    int TrackedSum() const;
    void OnConnectionRefresh();

    ITimeService& time_;
    IRaceEventProgressService& progress_;
    IRaceEventSaveDataService& saves_;
    std::unique_ptr<IInventoryCollectingTracker> tracker_;
    // True from StartTracking until the tracker's Dispose, so repeated starts or finishes do
    // nothing.
    bool listening_ = false;
    // Tracked sum at the last clear, subtracted from every total.
    int clearedAt_ = 0;
    // Total already added to the save.
    int previousPlayerProgress_ = 0;
    // Declared last, so it is destroyed before the members its callback uses.
    engine::ScopedSubscription connection_;
};

}  // namespace game
