#pragma once

#include "audiofx/audio/DialogSoundEvents.h"

namespace game {

// The map's dialog sounds, and a sound each time its zoom is adjusted.
class MapDialogSoundEvents final : public DialogSoundEventsBase {
public:
    SoundEventKey zoomAdjustSE;

    static void Describe(engine::Schema<MapDialogSoundEvents>& s);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::ScopedSubscription zoom_;
};

}  // namespace game
