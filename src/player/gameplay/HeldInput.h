#pragma once

#include "ui/input/IInputService.h"

namespace game {

// The joystick, taken away while a spawn sequence shows the arrival. It comes back when the
// player is placed, or when its holder goes first (a strategy replaced before the arrival
// ends), so the input is never left off.
class HeldInput {
public:
    explicit HeldInput(IInputService& input) : input_(input) {}
    ~HeldInput() {
        if (held_) {
            input_.Toggle(true);
        }
    }
    HeldInput(const HeldInput&) = delete;
    HeldInput& operator=(const HeldInput&) = delete;

    void Hold() {
        held_ = true;
        input_.Toggle(false);
    }
    void GiveBack() {
        held_ = false;
        input_.Toggle(true);
    }

private:
    IInputService& input_;
    bool held_ = false;
};

}  // namespace game
