/*
 * Declares the service that owns the current gauges and signals the two stages of a finished
 * round. OnPipesAdjusted comes first, when the last gauge settles; OnCompleted follows when
 * Complete is called, which the dialog does after its closing animation.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/di/Declarations.h"
#include "foundation/contracts/minigames/IMiniGamesFacade.h"
#include "minigames/games/pipe/Pressure.h"

namespace game {

class UIManagerProvider;

// Three gauges with random targets, stepped by the facade's frame tick on real time.
class WaterPipeMiniGameService final : public IWaterPipeMiniGameService {
public:
    static constexpr int GaugesCount = 3;

    using Deps = engine::Deps<UIManagerProvider>;
    using Contracts = engine::Contracts<IWaterPipeMiniGameService, IMiniGameService>;

    explicit WaterPipeMiniGameService(UIManagerProvider& uiManagerProvider)
        : uiManagerProvider_(uiManagerProvider) {}

    engine::Event<>& OnCompleted() override { return completed_; }
    engine::Event<>& OnPipesAdjusted() override { return adjusted_; }
    void Start() override;
    void Tick() override;
    void Dispose() override;
    void Complete() override { completed_.Raise(); }

    // One physics step of the current gauges.
    void Process(float dt);
    const std::vector<std::unique_ptr<Pressure>>& Pressures() const { return pressures_; }

private:
    void SetupPressures();
    void OnPressureCompleted();

    UIManagerProvider& uiManagerProvider_;
    // Held by pointer so that the addresses given to the dialog don't move as the vector grows;
    // they last until the next Start.
    std::vector<std::unique_ptr<Pressure>> pressures_;
    // Declared after pressures_, so it is destroyed first, while the gauges' events still exist.
    std::vector<engine::ScopedSubscription> subscriptions_;
    engine::Event<> completed_;
    engine::Event<> adjusted_;
};

}  // namespace game
