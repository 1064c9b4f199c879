#pragma once

#include "engine/schema/Schema.h"
#include "foundation/contracts/minigames/PieceRotatingMinigameType.h"
#include "ui/core/Widget.h"

namespace game {

// A circuit or pipe board of the piece-rotating mini-game.
class PieceRotatingMinigameWidget : public Widget {
public:
    PieceRotatingMinigameType minigameType = PieceRotatingMinigameType::Unknown;  // template

    static void Describe(engine::Schema<PieceRotatingMinigameWidget>& s) {
        s.Field("minigameType", &PieceRotatingMinigameWidget::minigameType);
    }

    // The pieces among the board's children, inactive ones included; counted on each read.
    int PiecesCount() const;
};

}  // namespace game
