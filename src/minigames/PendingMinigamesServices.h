#pragma once

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/core/Event.h"
#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/minigames/IMiniGamesFacade.h"

// The mini-games and driving services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// No mini-game is built yet: none is ever won, and no board loads (the starter logs the
// failed load and ends that opening).
struct MiniGamesFacade final
    : Placeholder<MiniGamesFacade, WithTick, WithDispose, Serves<IMiniGamesFacade>> {
    struct NeverWon final : ICircuitBoardMiniGame, IWaterPipeMiniGame, IWireMiniGame {
        engine::Event<>& OnCompleted() override { return completed; }
        void Start() override {}
        void Start(int, int) override {}
        engine::Event<> completed;
    };
    struct NoBoards final : IMiniGameAssets {
        engine::Task<std::shared_ptr<const engine::Template>> GetRandomCircuitBoardPrefab(
            PieceRotatingMinigameType, std::optional<int>) override {
            throw std::runtime_error("No circuit boards: the mini-games are not built yet");
            co_return nullptr;
        }
    };
    ICircuitBoardMiniGame& CircuitBoardMiniGame() override { return circuitBoard; }
    IWaterPipeMiniGame& WaterPipeMiniGame() override { return waterPipe; }
    IWireMiniGame& WireMiniGame() override { return wire; }
    IMiniGameAssets& Assets() override { return boards; }
    NeverWon circuitBoard;
    NeverWon waterPipe;
    NeverWon wire;
    NoBoards boards;
};
struct MiniGameAssets final : Placeholder<MiniGameAssets> {};
struct WaterPipeMiniGameService final : Placeholder<WaterPipeMiniGameService> {};
struct CircuitBoardMiniGameService final : Placeholder<CircuitBoardMiniGameService> {};
struct WireMiniGameService final : Placeholder<WireMiniGameService> {};
struct WireMiniGameFactory final : Placeholder<WireMiniGameFactory> {};
using MiniGamesInstaller =
    FeatureInstaller<MiniGamesFacade, AndSelf<MiniGameAssets>, AndSelf<WaterPipeMiniGameService>,
                     AndSelf<CircuitBoardMiniGameService>, AndSelf<WireMiniGameService>,
                     AndSelf<WireMiniGameFactory>>;

}  // namespace game::pending
