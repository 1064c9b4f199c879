/*
 * Adds a zoom sound to the base dialog sounds through its own subscription to the map dialog on
 * the same object.
 */
#include "audiofx/audio/MapDialogSoundEvents.h"

#include "foundation/contracts/audiofx/ISounds.h"
#include "hub/maps/MapDialog.h"

namespace game {

void MapDialogSoundEvents::Describe(engine::Schema<MapDialogSoundEvents>& s) {
    s.Base<DialogSoundEventsBase>();
    s.Field("zoomAdjustSE", &MapDialogSoundEvents::zoomAdjustSE);
}

void MapDialogSoundEvents::Awake() {
    if (auto* map = GetComponent<MapDialog>()) {
        zoom_ = engine::ScopedSubscription(map->OnZoomAdjust, [this] {
            if (Sounds() != nullptr) {
                Sounds()->Play2D(zoomAdjustSE);
            }
        });
    }
    // Runs even without a map dialog, so the opening and closing sounds don't depend on one.
    DialogSoundEventsBase::Awake();
}

void MapDialogSoundEvents::OnDestroy() {
    zoom_.Reset();
    DialogSoundEventsBase::OnDestroy();
}

}  // namespace game
