/*
 * Turns the events of one compass model into arrows on the ground. A new path starts
 * DisplayArrows, which takes arrows from the factory one by one, and each arrow gets its own
 * HoldArrowForDuration that later returns it. Both run under the token of sequenceCts_, which
 * Cleanup cancels on pause, disable or deactivation. compassArrows_ lists the arrows still owed to
 * the factory, and whoever removes an arrow from it is the one to return it, so none goes back
 * twice.
 */
#include "world/compass/CompassTracker.h"

#include <algorithm>
#include <utility>

#include "engine/di/Instantiator.h"
#include "engine/tasks/Waits.h"
#include "world/compass/CompassArrow.h"
#include "world/compass/CompassModel.h"
#include "world/compass/ICompassFactory.h"

namespace game {

namespace {

// Towards the next point, else away from the previous one.
engine::Vector3 ArrowDirection(const std::vector<engine::Vector3>& points, std::size_t i) {
    // Needs at least two points, or the last one has no neighbour to measure from. With three
    // points, arrow 0 faces point 1, arrow 1 faces point 2, and arrow 2 repeats the direction from
    // point 1 to point 2.
    const engine::Vector3 along =
        i + 1 < points.size() ? points[i + 1] - points[i] : points[i] - points[i - 1];
    return along.Normalized();
}

}  // namespace

CompassTracker::~CompassTracker() = default;

void CompassTracker::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &CompassTracker::Construct);
}

void CompassTracker::Construct(ICompassFactory& compassFactory) {
    compassFactory_ = &compassFactory;
}

void CompassTracker::AssignModel(std::shared_ptr<CompassModel> model) {
    compassModel_ = std::move(model);
    // Stops a trail still running for the previous model before listening to the new one.
    NewSequence();
    if (compassModel_ == nullptr) {
        return;
    }
    // Each assignment replaces the subscription held before, so the tracker follows one model at a
    // time.
    pathUpdated_ =
        engine::ScopedSubscription(compassModel_->OnPathUpdated(), [this] { HandlePathUpdated(); });
    pauseRequested_ = engine::ScopedSubscription(compassModel_->OnPauseRequested(),
                                                 [this] { HandlePauseRequested(); });
    disableRequested_ = engine::ScopedSubscription(compassModel_->OnDisableRequested(),
                                                   [this] { HandleDisableRequested(); });
}

void CompassTracker::NewSequence() {
    if (sequenceCts_ != nullptr) {
        sequenceCts_->Cancel();
        sequenceCts_->Dispose();
    }
    // A cancelled source stays cancelled, so the next trail needs a new one.
    sequenceCts_ = std::make_unique<engine::CancellationTokenSource>();
}

void CompassTracker::HandlePathUpdated() {
    // Cleanup leaves no source behind, so the first path after a pause makes one. Without a pause
    // the source is kept, and a new trail does not cut short the arrows of the one before.
    if (sequenceCts_ == nullptr) {
        sequenceCts_ = std::make_unique<engine::CancellationTokenSource>();
    }
    DisplayArrows(sequenceCts_->Token()).Forget();
}

void CompassTracker::HandlePauseRequested() {
    Cleanup();
}

void CompassTracker::HandleDisableRequested() {
    // The arrows go back first, while the tracker is still in use; then it returns itself.
    Cleanup();
    if (compassFactory_ != nullptr) {
        compassFactory_->Put(this);
    }
}

void CompassTracker::OnDisable() {
    // From here the old model can no longer start a trail on this tracker; AssignModel subscribes
    // again.
    pathUpdated_ = {};
    pauseRequested_ = {};
    disableRequested_ = {};
    Cleanup();
}

void CompassTracker::Cleanup() {
    if (sequenceCts_ != nullptr) {
        // Cancelled before the arrows are returned, so that no running trail adds or releases
        // arrows afterwards. A hold that ends later finds its arrow gone from the list and leaves
        // it alone.
        sequenceCts_->Cancel();
        sequenceCts_->Dispose();
        sequenceCts_.reset();
    }
    if (compassFactory_ != nullptr) {
        compassFactory_->Put(compassArrows_);
    }
    compassArrows_.clear();
}

engine::Task<void> CompassTracker::DisplayArrows(engine::CancellationToken token) {
    // The component may be destroyed during any wait below, so self is checked after each one
    // before a member is touched.
    const engine::Ref<CompassTracker> self(this);
    const std::vector<engine::Vector3> points =
        compassModel_ != nullptr ? compassModel_->GetPath() : std::vector<engine::Vector3>{};
    // GetPath has already cut off both ends, so a trail needs a found path of at least five
    // points. Passing this check also proves that compassModel_ is set.
    if (points.size() < 3 || compassFactory_ == nullptr) {
        co_return;
    }
    const float hold = compassModel_->Settings().HoldDuration;
    const float between = compassModel_->Settings().DurationBetweenArrows;
    try {
        for (std::size_t i = 0; i < points.size(); ++i) {
            CompassArrow* arrow = co_await compassFactory_->TakeCompassArrow();
            // The trail may have been cancelled while the arrow was being fetched. The arrow is
            // not yet in compassArrows_, so Cleanup could not return it and it is returned here.
            if (self.Get() == nullptr || token.IsCancellationRequested()) {
                if (self.Get() != nullptr && arrow != nullptr) {
                    compassFactory_->Put(arrow);
                }
                co_return;
            }
            if (arrow != nullptr) {
                arrow->Display(points[i], ArrowDirection(points, i));
                // Not awaited, so holds overlap: with 0.1 s between arrows and a hold of 0.8 s,
                // about eight stand at once, besides those shrinking.
                HoldArrowForDuration(engine::Ref<CompassArrow>(arrow), hold, token).Forget();
                compassArrows_.push_back(arrow);
            }
            co_await engine::Delay(between, token);
            if (self.Get() == nullptr || token.IsCancellationRequested()) {
                co_return;
            }
        }
    } catch (const engine::OperationCanceledError&) {
        // Whoever cancelled has taken the arrows back; a clean-up here could end a newer
        // trail.
    }
}

// The arrow goes back once held and shrunk, even when the wait or the shrink is cut short.
engine::Task<void> CompassTracker::HoldArrowForDuration(engine::Ref<CompassArrow> arrow,
                                                        float duration,
                                                        engine::CancellationToken token) {
    const engine::Ref<CompassTracker> self(this);
    try {
        co_await engine::Delay(duration, token);
        if (CompassArrow* held = arrow.Get()) {
            co_await held->Hide();
        }
    } catch (const engine::OperationCanceledError&) {
    }
    // Reached after a full hold and after a cancelled one alike. Release decides whether the arrow
    // is still this trail's to return; it also answers false for an arrow that no longer exists.
    if (CompassTracker* tracker = self.Get(); tracker != nullptr && tracker->Release(arrow.Get())) {
        tracker->compassFactory_->Put(arrow.Get());
    }
}

bool CompassTracker::Release(CompassArrow* arrow) {
    const auto found = std::find(compassArrows_.begin(), compassArrows_.end(), arrow);
    if (arrow == nullptr || found == compassArrows_.end()) {
        return false;
    }
    compassArrows_.erase(found);
    return true;
}

}  // namespace game
