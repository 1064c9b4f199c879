/*
 * Counts a board's pieces by searching its live object tree, with no stored number to keep
 * current.
 */
#include "minigames/PieceRotatingMinigameWidget.h"

#include "engine/scene/GameObject.h"
#include "minigames/CircuitWidget.h"

namespace game {

int PieceRotatingMinigameWidget::PiecesCount() const {
    return static_cast<int>(gameObject()->GetComponentsInChildren<CircuitWidget>(true).size());
}

}  // namespace game
