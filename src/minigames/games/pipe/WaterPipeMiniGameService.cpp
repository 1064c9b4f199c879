/*
 * Builds a round of random gauges, opens the dialog on them and steps them each tick. Each gauge
 * reports its own completion, and once all have settled adjusted_ is raised, which the dialog
 * answers with its closing sequence. Start builds the gauges before it looks for the dialog, so
 * they exist even when none is found.
 */
#include "minigames/games/pipe/WaterPipeMiniGameService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "minigames/games/pipe/WaterPipeMiniGameDialog.h"

namespace game {

void WaterPipeMiniGameService::Start() {
    SetupPressures();
    IUIManager* ui = uiManagerProvider_.UIManager;
    WaterPipeMiniGameDialog* dialog =
        ui != nullptr ? ui->GetDialog<WaterPipeMiniGameDialog>() : nullptr;
    if (dialog == nullptr) {
        engine::log::Error("[WaterPipeMiniGameService] the scene has no WaterPipeMiniGameDialog");
        return;
    }
    std::vector<Pressure*> gauges;
    for (const std::unique_ptr<Pressure>& pressure : pressures_) {
        gauges.push_back(pressure.get());
    }
    dialog->Open(gauges);
}

void WaterPipeMiniGameService::SetupPressures() {
    // The subscriptions refer to events inside the gauges, so they are released before the gauges
    // are destroyed.
    Dispose();
    pressures_.clear();
    for (int i = 0; i < GaugesCount; ++i) {
        // The lowest possible band edge is 0.4 - 0.3 / 2 = 0.25, so a gauge starting at 0 is not
        // already in range.
        const float angle = engine::Random::Range(0.4F, 1.0F);
        const float threshold = engine::Random::Range(0.15F, 0.3F);
        pressures_.push_back(std::make_unique<Pressure>(angle, threshold));
        subscriptions_.emplace_back(pressures_.back()->OnCompleted,
                                    [this] { OnPressureCompleted(); });
    }
}

void WaterPipeMiniGameService::Tick() {
    Process(engine::Time::UnscaledDeltaTime());
}

void WaterPipeMiniGameService::Process(float dt) {
    for (const std::unique_ptr<Pressure>& pressure : pressures_) {
        pressure->Process(dt);
    }
}

void WaterPipeMiniGameService::Dispose() {
    subscriptions_.clear();
}

void WaterPipeMiniGameService::OnPressureCompleted() {
    // Runs once per settled gauge; the first two calls find another still open, and the last one
    // raises the event.
    const bool allDone = std::all_of(pressures_.begin(), pressures_.end(),
                                     [](const auto& pressure) { return pressure->Completed(); });
    if (allDone) {
        adjusted_.Raise();
    }
}

}  // namespace game
