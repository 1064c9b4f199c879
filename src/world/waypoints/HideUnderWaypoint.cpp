/*
 * Fades a canvas group to FADE_VALUE while a visible waypoint tracker overlaps the checked
 * rectangle, and back to full alpha once none does. Each FixedUpdate tests the overlap afresh and
 * asks FadeTo for the matching alpha; FadeTo ignores the request when that fade is running or
 * already done. The two directions keep separate tween handles, so a running fade one way does not
 * block a start the other way.
 */
#include "world/waypoints/HideUnderWaypoint.h"

#include <cmath>
#include <optional>

#include "config/IConfigsService.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/utils/RectExtensions.h"
#include "world/waypoints/IWaypointManager.h"
#include "world/waypoints/WaypointTracker.h"

namespace game {

namespace {
// Alphas closer than this count as equal. Without the tolerance, a rounding difference at the end
// of a fade would start a new tween on later physics steps.
constexpr float kSameAlpha = 1e-5F;
}  // namespace

HideUnderWaypoint::~HideUnderWaypoint() = default;

void HideUnderWaypoint::Describe(engine::Schema<HideUnderWaypoint>& s) {
    s.Field("canvasGroup", &HideUnderWaypoint::canvasGroup);
    s.Field("transformToCheck", &HideUnderWaypoint::transformToCheck);
}

void HideUnderWaypoint::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &HideUnderWaypoint::Construct);
}

void HideUnderWaypoint::Construct(IConfigsService& configsService,
                                  IWaypointManagerProvider& waypointManagerProvider) {
    configsService_ = &configsService;
    waypointManagerProvider_ = &waypointManagerProvider;
}

void HideUnderWaypoint::FixedUpdate() {
    // The tests run left to right, each pointer checked before it is used. IsCoveredByTracker
    // relies on the manager having been found non-null here. When the config switch is on, the
    // alpha stays as it was last left.
    if (waypointManagerProvider_ == nullptr || configsService_ == nullptr ||
        waypointManagerProvider_->WaypointManager() == nullptr ||
        configsService_->RemoteGameConfig().disableUiFadeByWaypoints) {
        return;
    }
    if (IsCoveredByTracker()) {
        FadeTo(FADE_VALUE, fadeInTween_);
    } else {
        FadeTo(1.0F, fadeOutTween_);
    }
}

bool HideUnderWaypoint::IsCoveredByTracker() const {
    const engine::RectTransform* checked = transformToCheck.Get();
    if (checked == nullptr) {
        return false;
    }
    // Worked out once for all the markers: nothing moves while they are looked at.
    std::optional<engine::Rect> checkedRect;
    for (const TrackedWaypoint& waypoint :
         waypointManagerProvider_->WaypointManager()->TrackedWaypoints()) {
        WaypointTracker* tracker = waypoint.assignedTracker.Get();
        // Pooled trackers can be inactive and faded ones fully transparent; neither hides
        // anything, so they must not dim the element.
        if (tracker == nullptr || !tracker->gameObject()->ActiveInHierarchy() ||
            tracker->GetAlpha() == 0.0F) {
            continue;
        }
        const engine::RectTransform* rect = Extensions::RectTransform(*tracker->transform());
        if (rect == nullptr) {
            continue;
        }
        // Filled at the first tracker that gets this far, so with no visible tracker the rectangle
        // is not computed at all.
        if (!checkedRect) {
            checkedRect = Extensions::WorldRect(*checked);
        }
        if (Extensions::IsOverlap(Extensions::WorldRect(*rect), *checkedRect)) {
            return true;
        }
    }
    return false;
}

void HideUnderWaypoint::FadeTo(float alpha, engine::Tween& running) {
    engine::CanvasGroup* group = canvasGroup.Get();
    // For example, at alpha 1 a request for 0.8 differs by 0.2 and starts a tween; repeats return
    // while it is active, and once alpha reaches 0.8 the difference is about 0.
    if (group == nullptr || running.IsActive() || std::fabs(group->Alpha() - alpha) < kSameAlpha) {
        return;
    }
    // An ended tween reads inactive, so the handle clears itself.
    running =
        engine::DoFade(*group, alpha, kFadeSeconds).SetEase(engine::Ease::Linear).SetUpdate(true);
}

}  // namespace game
