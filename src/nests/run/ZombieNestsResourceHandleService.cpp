/*
 * Builds a tracker around the nest collecting strategy, starts it in the constructor and answers
 * questions about the run's gains by forwarding to it.
 */
#include "nests/run/ZombieNestsResourceHandleService.h"

#include "expeditions/run/GatherableResources.h"
#include "nests/run/ZombieNestsCollectingStrategy.h"

namespace game {

ZombieNestsResourceHandleService::ZombieNestsResourceHandleService(
    IInventoryCollectingTrackerFactory& trackerFactory, IZombieNestsCoreFacade& coreFacade,
    IConfigsService& configsService)
    : configsService_(configsService),
      tracker_(trackerFactory.Create(std::make_unique<ZombieNestsCollectingStrategy>(coreFacade))) {
    tracker_->StartTracking();
}

const std::vector<Equipment>& ZombieNestsResourceHandleService::GetCollectedEquipment() {
    return tracker_->CollectedEquipment();
}

CollectedAmounts ZombieNestsResourceHandleService::GetCollectedResources() {
    return tracker_->CollectedResources();
}

// Filters the tracker's present totals through the configs at each call; nothing is cached, so the
// answer follows the tracker.
CollectedAmounts ZombieNestsResourceHandleService::GetCollectedGatherableResources() {
    return GatherableOnly(tracker_->CollectedResources(), configsService_);
}

void ZombieNestsResourceHandleService::Dispose() {
    tracker_->Dispose();
}

}  // namespace game
