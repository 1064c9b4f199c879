/*
 * Switches an interest point on the map between its requirements and its progress popup, and fills
 * the requirement list one widget at a time. AddRequirement waits for the factory to create a
 * widget under the holder, sets it up, and then remembers it so that ClearRequirements can destroy
 * it later. UseFactory has to come first, or each requirement is logged and left out.
 */
#include "hub/maps/MapRequirementsPoint.h"

#include <exception>
#include <string>

#include "assets/factories/IUiFactory.h"
#include "engine/core/Log.h"
#include "engine/math/Vector3.h"
#include "hub/maps/MapProgressWidget.h"
#include "hub/maps/MapResourceInfoWidget.h"

namespace game {

void MapRequirementsPoint::Describe(engine::Schema<MapRequirementsPoint>& s) {
    s.Base<MapMarker>();
    s.Field("requirementsHolder", &MapRequirementsPoint::requirementsHolder);
    s.Field("nextLevelInfo", &MapRequirementsPoint::nextLevelInfo);
    s.Field("mapProgressWidget", &MapRequirementsPoint::mapProgressWidget);
}

void MapRequirementsPoint::ShowInProgress(bool inProgress) {
    if (engine::GameObject* info = nextLevelInfo.Get()) {
        info->SetActive(!inProgress);
    }
    if (MapProgressWidget* progress = mapProgressWidget.Get()) {
        progress->gameObject()->SetActive(inProgress);
    }
}

void MapRequirementsPoint::ClearRequirements() {
    // The list holds references, not ownership: a widget that is already gone reads as null here
    // and is skipped.
    for (const engine::Ref<MapResourceInfoWidget>& widget : resourceInfoWidgets_) {
        if (MapResourceInfoWidget* live = widget.Get()) {
            live->gameObject()->Destroy();
        }
    }
    resourceInfoWidgets_.clear();
}

engine::Task<void> MapRequirementsPoint::AddRequirement(SpriteAddress resource, int needed,
                                                        int held) {
    if (uiFactory_ == nullptr) {
        engine::log::Error("[MapInterestPoint] " + gameObject()->Name() +
                           ": no UI factory, its requirements are left out");
        co_return;
    }
    const engine::LifetimeWatch alive = Watch();
    MapResourceInfoWidget* widget = nullptr;
    try {
        widget = co_await uiFactory_->CreateMapResourceInfoWidget(requirementsHolder.Get(),
                                                                  engine::Vector3::zero);
    } catch (const std::exception& error) {
        engine::log::Error("[MapInterestPoint] " + gameObject()->Name() +
                           ": a requirement widget did not load: " + error.what());
    }
    // The point may have been destroyed during the wait, so the widget list is touched only past
    // this check. A failed load leaves the widget null and ends here too.
    if (alive.Expired() || widget == nullptr) {
        co_return;
    }
    widget->SetupRequirement(resource, needed, held);
    resourceInfoWidgets_.emplace_back(widget);
}

}  // namespace game
