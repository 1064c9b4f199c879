/*
 * Picks a random circuit board template that fits the requested type and, if given, the piece
 * count. It loads all boards under one label, reads the board details from each template, drops
 * those that don't qualify and draws from the rest. Failure reaches the awaiting caller as an
 * exception, so a returned board is never null.
 */
#include "minigames/games/MiniGameAssets.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "assets/IAssets.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/scenefile/Template.h"
#include "foundation/utils/Constants.h"
#include "minigames/games/circuit/CircuitBoardTemplate.h"

namespace game {

engine::Task<std::shared_ptr<const engine::Template>> MiniGameAssets::GetRandomCircuitBoardPrefab(
    PieceRotatingMinigameType type, std::optional<int> piecesCount) {
    if (type == PieceRotatingMinigameType::Unknown) {
        engine::log::Error("Piece rotating minigame type is unknown");
    }
    const std::vector<std::shared_ptr<const engine::Template>> boards =
        co_await assets_.GetAssetsAsync<const engine::Template>(
            std::string(Constants::Prefabs::UI::CircuitBoardLabel), IAssets::kCommonCategory);
    std::vector<std::shared_ptr<const engine::Template>> matching;
    for (const std::shared_ptr<const engine::Template>& board : boards) {
        const std::optional<CircuitBoardTemplate> info =
            board != nullptr ? CircuitBoardTemplate::Read(*board) : std::nullopt;
        // A null template or one without readable board details is passed over silently.
        if (!info) {
            continue;
        }
        // Checked before type and count, so an unwinnable board is logged on each request, even
        // when another type was asked for.
        if (!info->Playable()) {
            engine::log::Error("[MiniGameAssets] " + board->Source() +
                               " can never be won: it has no pieces or a piece aimed Unknown");
            continue;
        }
        // An empty piecesCount accepts any size; a value of 4 accepts only boards with exactly 4
        // pieces.
        if (info->minigameType == type && (!piecesCount || info->piecesCount == *piecesCount)) {
            matching.push_back(board);
        }
    }
    if (matching.empty()) {
        std::string message = "No minigame found for type " + EnumText(type);
        if (piecesCount) {
            message += " with pieces count " + std::to_string(*piecesCount);
        }
        engine::log::Error(message);
        throw std::runtime_error(message);
    }
    // The emptiness check above guarantees at least one index to draw. Three matches need an index
    // from 0 to 2, so the upper bound has to be exclusive.
    co_return matching[engine::Random::Range(0, static_cast<int>(matching.size()))];
}

}  // namespace game
