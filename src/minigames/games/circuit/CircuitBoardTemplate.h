#pragma once

#include <optional>

#include "foundation/contracts/minigames/PieceRotatingMinigameType.h"

namespace engine {
class Template;
}

namespace game {

// What a board template says of its board, read from the template without building it: the
// values a copy's PieceRotatingMinigameWidget would have.
struct CircuitBoardTemplate {
    PieceRotatingMinigameType minigameType = PieceRotatingMinigameType::Unknown;
    int piecesCount = 0;
    // A piece aimed nowhere never locks.
    bool anyPieceAimedUnknown = false;

    // A board that can be won: it has pieces and each has a direction to reach.
    bool Playable() const { return piecesCount > 0 && !anyPieceAimedUnknown; }

    // None when the template's root carries no PieceRotatingMinigameWidget.
    static std::optional<CircuitBoardTemplate> Read(const engine::Template& prefab);
};

}  // namespace game
