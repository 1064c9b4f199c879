/*
 * Turns the tracker's running totals into additions to the saved score. Initialize and each
 * connection refresh start or stop the tracker, while Tick compares the sum since the baseline
 * with the one it last saw and saves only the difference. While no joined race is active, Tick
 * keeps moving the baseline, so those gains are not scored.
 */
#include "liveops/race/RaceEventPlayerService.h"

#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventoryCollectingTracker.h"
#include "items/tracker/RaceEventCollectingStrategy.h"
#include "liveops/race/IRaceEventProgressService.h"
#include "liveops/race/IRaceEventSaveDataService.h"

namespace game {

RaceEventPlayerService::RaceEventPlayerService(IInventoryCollectingTrackerFactory& trackers,
                                               ITimeService& time,
                                               IRaceEventProgressService& progress,
                                               IRaceEventSaveDataService& saves)
    : time_(time),
      progress_(progress),
      saves_(saves),
      tracker_(trackers.Create(std::make_unique<RaceEventCollectingStrategy>(time))),
      connection_(time.OnConnectionStateRefresh(), [this] { OnConnectionRefresh(); }) {}

RaceEventPlayerService::~RaceEventPlayerService() {
    Dispose();
}

void RaceEventPlayerService::Initialize() {
    if (progress_.IsEventActiveAndJoined()) {
        StartResourceTracking();
    }
}

void RaceEventPlayerService::Dispose() {
    // The subscription goes first, so no later refresh can start tracking again. A second call, as
    // from the destructor after an explicit Dispose, finds listening_ false and leaves the tracker
    // alone.
    connection_ = {};
    FinishResourceTracking();
}

void RaceEventPlayerService::OnConnectionRefresh() {
    if (!time_.HasConnection()) {
        FinishResourceTracking();
    } else if (progress_.IsEventActiveAndJoined()) {
        StartResourceTracking();
    }
}

void RaceEventPlayerService::Tick() {
    if (!progress_.IsEventActiveAndJoined()) {
        // Both resets belong together: the new baseline makes the next total start at 0, which
        // must match the previous value or the first active tick would add a false difference.
        previousPlayerProgress_ = 0;
        ClearResourceTracking();
        return;
    }
    const int total = GetTotalResourcesAmount();
    if (total != previousPlayerProgress_) {
        // With a tracked sum of 50, a baseline of 30 and a previous total of 12, the total is 20
        // and 8 is added.
        saves_.GetEventData().playerCollectedResources += total - previousPlayerProgress_;
        previousPlayerProgress_ = total;
    }
}

void RaceEventPlayerService::StartResourceTracking() {
    if (listening_ || tracker_ == nullptr) {
        return;
    }
    listening_ = true;
    tracker_->StartTracking();
}

void RaceEventPlayerService::FinishResourceTracking() {
    if (!listening_ || tracker_ == nullptr) {
        return;
    }
    listening_ = false;
    tracker_->Dispose();
}

void RaceEventPlayerService::ClearResourceTracking() {
    clearedAt_ = TrackedSum();
}

int RaceEventPlayerService::TrackedSum() const {
    int sum = 0;
    if (tracker_ != nullptr) {
        for (const auto& [key, amount] : tracker_->CollectedResources()) {
            sum += amount;
        }
    }
    return sum;
}

int RaceEventPlayerService::GetTotalResourcesAmount() const {
    return TrackedSum() - clearedAt_;
}

}  // namespace game
