#pragma once

#include <memory>
#include <utility>

#include "engine/scenefile/Template.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace game {

// The mini-games' dialogs as the world's starters open and hear them; the boards they show
// come with the mini-games.
class CircuitMiniGameDialog : public Dialog {
public:
    static void Describe(engine::Schema<CircuitMiniGameDialog>&) {}

    // Opens on the board made from the template.
    void Open(std::shared_ptr<const engine::Template> board) {
        board_ = std::move(board);
        Dialog::Open();
    }
    using Dialog::Open;
    const std::shared_ptr<const engine::Template>& Board() const { return board_; }

private:
    std::shared_ptr<const engine::Template> board_;
};

class WaterPipeMiniGameDialog : public Dialog {
public:
    static void Describe(engine::Schema<WaterPipeMiniGameDialog>&) {}
};

class WireMiniGameDialog : public Dialog {
public:
    static void Describe(engine::Schema<WireMiniGameDialog>&) {}
};

}  // namespace game
