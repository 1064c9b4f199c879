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

    // None when the template's root carries no PieceRotatingMinigameWidget.
    static std::optional<CircuitBoardTemplate> Read(const engine::Template& prefab);
};

}  // namespace game
