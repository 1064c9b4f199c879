#pragma once

#include <functional>

namespace game {

// The garage dialog, for the features below the hub that send the player there.
class IGarageDialogs {
public:
    virtual ~IGarageDialogs() = default;
    // Opens the garage; onClose runs once it closes.
    virtual void OpenGarageDialog(std::function<void()> onClose) = 0;
    // Opens the garage and flashes the card of that objective of the truck's level.
    virtual void OpenGarageDialogOn(int objectiveIndex) = 0;
};

}  // namespace game
