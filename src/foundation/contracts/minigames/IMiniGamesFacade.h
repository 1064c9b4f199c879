#pragma once

#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/minigames/PieceRotatingMinigameType.h"

namespace engine {
class Template;
}

namespace game {

// One mini-game as the world's starters and objectives see it: it tells, once per finished
// play, that the player won it. A mini-game grants nothing itself.
class IMiniGameService {
public:
    virtual ~IMiniGameService() = default;
    virtual engine::Event<>& OnCompleted() = 0;
};

// The circuit game starts by opening its dialog on a board; the dialog ends it.
class ICircuitBoardMiniGameService : public IMiniGameService {
public:
    virtual void Complete() = 0;
};

// Three pressure gauges run by the facade's frame tick, on real time.
class IWaterPipeMiniGameService : public IMiniGameService {
public:
    virtual void Start() = 0;
    virtual void Tick() = 0;
    virtual void Dispose() = 0;
    virtual void Complete() = 0;
    // All three gauges are settled; the dialog's completion follows.
    virtual engine::Event<>& OnPipesAdjusted() = 0;
};

class IWireMiniGameService : public IMiniGameService {
public:
    // The wire ends of the Left and of the Right column.
    virtual void Start(int leftCount, int rightCount) = 0;
    // A wire end was linked; the game checks for its win.
    virtual void OnWireConnected() = 0;
};

class IMiniGameAssets {
public:
    virtual ~IMiniGameAssets() = default;
    // A board template of the kind drawn at random, among those of that many pieces when a
    // count is given; fails when none matches.
    virtual engine::Task<std::shared_ptr<const engine::Template>> GetRandomCircuitBoardPrefab(
        PieceRotatingMinigameType type, std::optional<int> piecesCount) = 0;
};

// The mini-games of the project, for the popups in the world that start them.
class IMiniGamesFacade {
public:
    virtual ~IMiniGamesFacade() = default;
    virtual IMiniGameAssets& Assets() = 0;
    virtual ICircuitBoardMiniGameService& CircuitBoardMiniGame() = 0;
    virtual IWaterPipeMiniGameService& WaterPipeMiniGame() = 0;
    virtual IWireMiniGameService& WireMiniGame() = 0;
};

}  // namespace game
