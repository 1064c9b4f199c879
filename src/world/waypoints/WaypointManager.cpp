/*
 * Keeps the list of waypoints on show and draws each with a tracker taken from the object pool it
 * derives from. AddWaypoint records the entry and sets the tracker up; the two remove methods drop
 * entries and tell their trackers to disable. Show and Hide change only the alpha of the whole
 * layer, so waypoints can still be added and removed while it is hidden. The intro cinematic's
 * events drive them while the component is enabled.
 */
#include "world/waypoints/WaypointManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/contracts/objectives/ICinematicEvents.h"
#include "world/waypoints/WaypointManagerProvider.h"
#include "world/waypoints/WaypointTracker.h"

namespace game {

WaypointManager::~WaypointManager() = default;

void WaypointManager::Describe(engine::Schema<WaypointManager>& s) {
    s.Base<GameObjectPool>();
    s.Field("canvasGroup", &WaypointManager::canvasGroup);
}

void WaypointManager::InjectFrom(engine::IInstantiator& instantiator) {
    // The pool's own injection is run explicitly, since this override replaces it.
    GameObjectPool::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &WaypointManager::Construct);
}

void WaypointManager::Construct(ICinematicEvents& cinematicsService,
                                WaypointManagerProvider& waypointManagerProvider) {
    cinematicsService_ = &cinematicsService;
    // Makes this manager the one the provider hands out, so it can be reached through the provider
    // from injection on.
    waypointManagerProvider.SetWaypointManager(engine::Ref<IWaypointManager>(this));
}

void WaypointManager::Awake() {
    GameObjectPool::Awake();
    DisableAll();
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // Markers lie over other UI, so they must let pointer input through to what is beneath.
        group->SetBlocksRaycasts(false);
    }
}

void WaypointManager::OnEnable() {
    // The service is set by Construct; if enabling comes first, no events are subscribed until the
    // next enable.
    if (cinematicsService_ == nullptr) {
        return;
    }
    introStart_ =
        engine::ScopedSubscription(cinematicsService_->OnIntroCinematicStart(), [this] { Hide(); });
    introEnd_ =
        engine::ScopedSubscription(cinematicsService_->OnIntroCinematicEnd(), [this] { Show(); });
}

void WaypointManager::OnDisable() {
    // Assigning an empty subscription drops the old one, so the callbacks, which capture this, do
    // not fire while the component is disabled.
    introStart_ = {};
    introEnd_ = {};
}

void WaypointManager::Show() {
    SetLayerAlpha(1.0F);
}

void WaypointManager::Hide() {
    SetLayerAlpha(0.0F);
}

void WaypointManager::SetLayerAlpha(float alpha) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(alpha);
    }
}

bool WaypointManager::IsTracked(const std::string& tag, const engine::Transform* target) const {
    return std::any_of(
        trackedWaypoints_.begin(), trackedWaypoints_.end(), [&](const TrackedWaypoint& waypoint) {
            // Either match is enough: a new tag on a tracked target is refused, and so is a used
            // tag on a new target. An entry whose target now reads null cannot match by target,
            // because AddWaypoint rejects null first, but its tag still counts.
            return waypoint.waypointTag == tag || waypoint.waypointTransform.Get() == target;
        });
}

void WaypointManager::AddWaypoint(const std::string& tag, engine::Transform* target,
                                  WaypointType type,
                                  std::shared_ptr<const engine::Sprite> spriteOverride,
                                  bool isPulsatingOnDistance) {
    if (target == nullptr) {
        engine::log::Warning("[WaypointManager] waypoint \"" + tag + "\" has no target");
        return;
    }
    if (IsTracked(tag, target)) {
        return;
    }
    // Taken only after both checks, so a refused call does not use up a pooled tracker. If the
    // pool gives none, nothing is recorded.
    WaypointTracker* tracker = Take<WaypointTracker>();
    if (tracker == nullptr) {
        return;
    }
    trackedWaypoints_.push_back(
        {tag, engine::Ref<engine::Transform>(target), engine::Ref<WaypointTracker>(tracker)});
    tracker->Setup(target, type, std::move(spriteOverride), isPulsatingOnDistance);
}

// From the last entry: entries of the tag whose tracker is gone go on the way, the first with
// a live tracker ends the walk.
void WaypointManager::RemoveWaypoint(const std::string& tag, bool withAnimation) {
    // The test reads the index before lowering it, so with three entries the body sees 2, 1, 0,
    // and an empty list never enters it. Going backwards keeps the lower indexes valid after an
    // erase.
    for (auto entry = trackedWaypoints_.size(); entry-- > 0;) {
        if (trackedWaypoints_[entry].waypointTag != tag) {
            continue;
        }
        // Read before the erase, which destroys the entry holding the reference.
        WaypointTracker* tracker = trackedWaypoints_[entry].assignedTracker.Get();
        trackedWaypoints_.erase(trackedWaypoints_.begin() + static_cast<std::ptrdiff_t>(entry));
        if (tracker != nullptr) {
            tracker->Disable(withAnimation);
            return;
        }
    }
}

void WaypointManager::RemoveWaypoints(WaypointType type, bool withAnimation) {
    std::erase_if(trackedWaypoints_, [&](const TrackedWaypoint& waypoint) {
        WaypointTracker* tracker = waypoint.assignedTracker.Get();
        // The type is known only through the tracker, so entries whose tracker is gone stay in the
        // list here; RemoveWaypoint can still clear them by tag.
        if (tracker == nullptr || tracker->Type() != type) {
            return false;
        }
        // Runs in the middle of the erase, so Disable must not add or remove entries of this list.
        tracker->Disable(withAnimation);
        return true;
    });
}

}  // namespace game
