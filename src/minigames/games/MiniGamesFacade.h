/*
 * Gives callers one object through which to reach the board source and the three mini-game
 * services. It holds references to injected objects and owns none of them, so they have to outlive
 * it. Frame ticks and disposal are passed on to the water-pipe service alone; the circuit and wire
 * services get neither from here.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "foundation/contracts/minigames/IMiniGamesFacade.h"

namespace game {

// The one way into the mini-games. Its frame tick is the water-pipe game's only clock, so the
// game stands still while the project's tickables are paused.
class MiniGamesFacade final : public IMiniGamesFacade,
                              public engine::ITickable,
                              public engine::IDisposable {
public:
    using Deps = engine::Deps<IMiniGameAssets, ICircuitBoardMiniGameService,
                              IWaterPipeMiniGameService, IWireMiniGameService>;
    using Contracts = engine::Contracts<IMiniGamesFacade, engine::ITickable, engine::IDisposable>;

    MiniGamesFacade(IMiniGameAssets& assets, ICircuitBoardMiniGameService& circuitBoard,
                    IWaterPipeMiniGameService& waterPipe, IWireMiniGameService& wire)
        : assets_(assets), circuitBoard_(circuitBoard), waterPipe_(waterPipe), wire_(wire) {}

    IMiniGameAssets& Assets() override { return assets_; }
    ICircuitBoardMiniGameService& CircuitBoardMiniGame() override { return circuitBoard_; }
    IWaterPipeMiniGameService& WaterPipeMiniGame() override { return waterPipe_; }
    IWireMiniGameService& WireMiniGame() override { return wire_; }

    // Moving this call elsewhere would detach the pipe game from the pausing of tickables.
    void Tick() override { waterPipe_.Tick(); }
    // Ends the pipe service together with the facade, which is what has been driving it.
    void Dispose() override { waterPipe_.Dispose(); }

private:
    // References fixed at construction: the accessors above need no null checks and return the
    // same objects for the facade's whole life.
    IMiniGameAssets& assets_;
    ICircuitBoardMiniGameService& circuitBoard_;
    IWaterPipeMiniGameService& waterPipe_;
    IWireMiniGameService& wire_;
};

}  // namespace game
