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

// One mini-game as the world's starters see it: it tells when the player won it.
class IMiniGameService {
public:
    virtual ~IMiniGameService() = default;
    virtual engine::Event<>& OnCompleted() = 0;
};

class ICircuitBoardMiniGame : public IMiniGameService {};

class IWaterPipeMiniGame : public IMiniGameService {
public:
    virtual void Start() = 0;
};

class IWireMiniGame : public IMiniGameService {
public:
    // The connectors on the out and on the in side.
    virtual void Start(int outCount, int inCount) = 0;
};

class IMiniGameAssets {
public:
    virtual ~IMiniGameAssets() = default;
    // A board template of the kind drawn at random, among those of that many pieces when a
    // count is given; fails when none loads.
    virtual engine::Task<std::shared_ptr<const engine::Template>> GetRandomCircuitBoardPrefab(
        PieceRotatingMinigameType type, std::optional<int> piecesCount) = 0;
};

// The mini-games of the project, for the popups in the world that start them.
class IMiniGamesFacade {
public:
    virtual ~IMiniGamesFacade() = default;
    virtual ICircuitBoardMiniGame& CircuitBoardMiniGame() = 0;
    virtual IWaterPipeMiniGame& WaterPipeMiniGame() = 0;
    virtual IWireMiniGame& WireMiniGame() = 0;
    virtual IMiniGameAssets& Assets() = 0;
};

}  // namespace game
