#pragma once

#include "engine/scene/Ref.h"
#include "ui/core/Dialog.h"

namespace engine {
class Text;
template <typename T>
class Schema;
}  // namespace engine

namespace game {

// Counts frames while open and shows the rate five times a second. It closes itself when the
// UI starts; its periods move by fixed steps, so after a long time closed it counts a few
// short periods in a row until it catches up with the clock.
class FpsDialog final : public Dialog {
public:
    static constexpr double fpsMeasurePeriod = 0.2;

    engine::Ref<engine::Text> fpsText;

    static void Describe(engine::Schema<FpsDialog>& s);

    void Process(float deltaTime) override;
    int CurrentFps() const { return currentFps_; }

protected:
    void OnInit() override;

private:
    int fpsAccumulator_ = 0;
    double fpsNextPeriod_ = 0.0;
    int currentFps_ = 0;
};

}  // namespace game
