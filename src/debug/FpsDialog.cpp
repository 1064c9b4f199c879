/*
 * Counts frames against the real-time clock and shows the rate at each period's end; deltaTime is
 * only passed on to the base.
 */
#include "debug/FpsDialog.h"

#include <string>

#include "engine/schema/Schema.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace game {

void FpsDialog::Describe(engine::Schema<FpsDialog>& s) {
    s.Field("fpsText", &FpsDialog::fpsText);
}

void FpsDialog::OnInit() {
    Close();
    fpsNextPeriod_ = engine::Time::RealtimeSinceStartup() + fpsMeasurePeriod;
}

void FpsDialog::Process(float deltaTime) {
    Dialog::Process(deltaTime);
    ++fpsAccumulator_;
    if (engine::Time::RealtimeSinceStartup() <= fpsNextPeriod_) {
        return;
    }
    // Twelve frames in a 0.2 second period give 12 / 0.2 = 60; the cast cuts off any fraction.
    currentFps_ = static_cast<int>(fpsAccumulator_ / fpsMeasurePeriod);
    fpsAccumulator_ = 0;
    fpsNextPeriod_ += fpsMeasurePeriod;
    if (engine::Text* text = fpsText.Get()) {
        text->SetText("FPS: " + std::to_string(currentFps_));
    }
}

}  // namespace game
