#pragma once

#include <memory>
#include <optional>

#include "engine/di/Declarations.h"
#include "foundation/contracts/minigames/IMiniGamesFacade.h"

namespace game {

class IAssets;

// The circuit game's boards: the templates labelled "circuitBoard", drawn at random by type and
// piece count. A board that could never be won (no pieces, or a piece aimed nowhere) is left
// out by name.
class MiniGameAssets final : public IMiniGameAssets {
public:
    using Deps = engine::Deps<IAssets>;
    using Contracts = engine::Contracts<IMiniGameAssets>;

    explicit MiniGameAssets(IAssets& assets) : assets_(assets) {}

    // Throws, after logging "No minigame found for type {0}", when no board matches.
    engine::Task<std::shared_ptr<const engine::Template>> GetRandomCircuitBoardPrefab(
        PieceRotatingMinigameType type, std::optional<int> piecesCount) override;

private:
    IAssets& assets_;
};

}  // namespace game
